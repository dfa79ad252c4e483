#pragma once

#include "EmulatorProcess.h"
#include "JackTestServer.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace solmira::test
{
/** solmira-emulator of this build (--jack and the given options) on a JACK server of the test's
    own, with SOLMIRA_MIDI_API selecting JACK for the test and the programs it starts. The destructor
    asks the emulator to end rather than killing it (a server whose client was killed keeps its entry
    in JACK's registry of eight servers when it stops), selects the loopback service again and stops
    the server. */
class JackEmulatorRig
{
public:
    static constexpr int startGuardMs = 10000;

    explicit JackEmulatorRig(std::vector<std::string> emulatorOptions)
    {
        if (!server.isRunning())
        {
            problem = "jackd -n " + server.getName() + " did not accept clients";
            return;
        }
        setenv("SOLMIRA_MIDI_API", "jack", 1);
        emulatorOptions.insert(emulatorOptions.begin(), "--jack");
        emulator = std::make_unique<EmulatorProcess>(emulatorOptions);
        if (!emulator->waitForOutput("stop with Ctrl+C", startGuardMs))
            problem = "the emulator did not start: " + emulator->getOutput();
    }

    ~JackEmulatorRig()
    {
        if (emulator != nullptr)
            emulator->stop(startGuardMs);
        emulator.reset();
        setenv("SOLMIRA_MIDI_API", "loopback", 1);
    }

    /** Asks the emulator to end now (it then writes its --library file); its exit code, or -1. */
    int stopEmulator()
    {
        const auto code = emulator != nullptr ? emulator->stop(startGuardMs) : -1;
        emulator.reset();
        return code;
    }

    /** Waits up to timeoutMs until the emulator has printed text at least count times. */
    bool waitForEmulatorOutput(const std::string& text, int count, int timeoutMs)
    {
        return emulator != nullptr && emulator->waitForOutput(text, timeoutMs, count);
    }

    /** Empty once the server and the emulator run, else what failed. */
    const std::string& getProblem() const noexcept { return problem; }

    JackEmulatorRig(const JackEmulatorRig&) = delete;
    JackEmulatorRig& operator=(const JackEmulatorRig&) = delete;

private:
    JackTestServer server;
    std::unique_ptr<EmulatorProcess> emulator;
    std::string problem;
};
} // namespace solmira::test
