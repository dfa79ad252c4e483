// A whole library received from solmira-emulator over a JACK server of its own (dummy driver,
// 64-frame period), against the floor the transport allows: as many request/answer round trips of
// bare system-exclusive messages through a plain client that sends every event straight back.
// Prints the wall times, their ratio and the CPU time this process used per second of the reception.
// Then runs `solmira-cli receive library` on the emulator's ports a few times and prints the time it
// spends outside the exchanges: before its first progress line and after its last.

#include "midi/MidiDeviceManager.h"
#include "midi/MidiPort.h"
#include "midi/MidiPortListener.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/port/JackMidiBackEnd.h"
#include "midi/port/JackMidiClient.h"
#include "midi/port/MidiBackEndList.h"
#include "midi/transfer/ReceiveLibraryProcess.h"
#include "support/ChildProcess.h"
#include "support/EmulatorProcess.h"
#include "support/InstrumentPorts.h"
#include "support/JackMidiThru.h"
#include "support/JackTestServer.h"
#include "support/ListedPorts.h"

#include <juce_events/juce_events.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <vector>

namespace
{
// One inquiry, 500 programs, the live sets, six scales and six octaves.
constexpr int roundTripsOfALibrary = 1 + 500 + 1 + 6 + 6;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double) usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + (double) usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/** Hands each received system-exclusive message to the waiting sender. */
struct AnswerWaiter : solmira::midi::MidiPortListener
{
    void sysExMessageReceived(solmira::midi::MidiPort&, const solmira::midi::RawMidiMessage&) override
    {
        std::lock_guard<std::mutex> guard(lock);
        ++answers;
        arrived.notify_one();
    }

    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> guard(lock);
        return arrived.wait_for(guard, std::chrono::seconds(5), [&] { return answers >= count; });
    }

    std::mutex lock;
    std::condition_variable arrived;
    int answers = 0;
};

/** Seconds for roundTripsOfALibrary bare round trips through a thru client; negative on failure. */
double measureFloor()
{
    solmira::test::JackMidiThru thru;
    if (!thru.isRunning())
        return -1;
    auto jackOnly = std::make_shared<solmira::midi::MidiBackEndList>(
        std::vector<std::shared_ptr<solmira::midi::MidiBackEnd>>{std::make_shared<solmira::midi::JackMidiBackEnd>()});
    solmira::midi::MidiPort port(jackOnly);
    port.start("FloorPort");
    AnswerWaiter waiter;
    port.addListener(&waiter);
    const auto thruPorts = solmira::test::waitForPortsContaining(*jackOnly, "solmira test thru");
    if (!port.openInputByName(thruPorts.in) || !port.openOutputByName(thruPorts.out))
        return -1;

    const std::uint8_t request[] = {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x1C, 0x00, 0x00, 0xF7};
    // A few round trips first, so that the new connections carry MIDI.
    for (int i = 1; i <= 3; ++i)
        if (!port.send((int) sizeof(request), request) || !waiter.waitFor(i))
            return -1;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 4; i < 4 + roundTripsOfALibrary; ++i)
        if (!port.send((int) sizeof(request), request) || !waiter.waitFor(i))
            return -1;
    const auto seconds = secondsSince(start);
    port.removeListener(&waiter);
    return seconds;
}

/** What a run of solmira-cli spends outside the exchanges, in seconds: before its first progress
    line (start, opening the ports) and after its last (writing the file, closing, ending). */
struct FixedCost
{
    double beforeExchanges = -1;
    double afterExchanges = -1;
    double total() const { return beforeExchanges + afterExchanges; }
};

/** The median fixed cost of whole runs of solmira-cli receiving a library from these ports;
    negative figures when a run failed. */
FixedCost measureCommandLineTool(const juce::String& in, const juce::String& out)
{
    constexpr int runs = 7;
    constexpr int guardMs = 60000;
    const auto target = juce::File::createTempFile(".smralib");
    std::vector<FixedCost> costs;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        solmira::test::ChildProcess cli(SOLMIRA_CLI_PATH,
                                        {"receive", "library", "-o", target.getFullPathName().toStdString(), "--in",
                                         in.toStdString(), "--out", out.toStdString()});
        if (!cli.waitForOutput("0% ", guardMs))
            return {};
        const auto firstProgress = std::chrono::steady_clock::now();
        if (!cli.waitForOutput("100% ", guardMs))
            return {};
        const auto lastProgress = std::chrono::steady_clock::now();
        if (cli.waitForExit(guardMs) != 0)
            return {};
        costs.push_back({std::chrono::duration<double>(firstProgress - start).count(),
                         std::chrono::duration<double>(cli.getExitTime() - lastProgress).count()});
    }
    target.deleteFile();
    std::sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.total() < b.total(); });
    return costs[runs / 2];
}
} // namespace

int main()
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    if (!solmira::test::JackTestServer::isInstalled())
    {
        std::puts("jackd is not installed");
        return 1;
    }
    solmira::midi::JackMidiClient::silenceDiagnostics();
    setenv("SOLMIRA_MIDI_API", "jack", 1);
    int exitCode = 1;
    {
        solmira::test::JackTestServer server;
        solmira::test::EmulatorProcess emulator({"--jack"});
        if (!server.isRunning() || !emulator.waitForOutput("stop with Ctrl+C", 10000))
        {
            std::puts("the JACK server or the emulator did not start");
            return 1;
        }

        const auto emulatorPorts =
            solmira::test::waitForPortsContaining(*solmira::midi::MidiBackEndList::getDefault(), "solmira emulator");
        solmira::test::useInstrumentPorts(emulatorPorts.in, emulatorPorts.out);
        auto* devices = solmira::midi::MidiDeviceManager::getInstance();

        // A first reception warms the connections up; the next ones are measured.
        solmira::midi::HeadlessMidiCommunicationRunner runner;
        solmira::data::LibraryData warmUp;
        solmira::midi::ReceiveLibraryProcess warmUpProcess(warmUp);
        runner.run({}, warmUpProcess);

        constexpr int receptions = 5;
        std::vector<double> receptionTimes;
        auto result = solmira::midi::MidiCommunicationResult::noError;
        const auto cpuBefore = cpuSeconds();
        for (int i = 0; i < receptions && result == solmira::midi::MidiCommunicationResult::noError; ++i)
        {
            solmira::data::LibraryData received;
            solmira::midi::ReceiveLibraryProcess process(received);
            const auto start = std::chrono::steady_clock::now();
            result = runner.run({}, process);
            receptionTimes.push_back(secondsSince(start));
        }
        const auto cpuShare =
            (cpuSeconds() - cpuBefore) / std::accumulate(receptionTimes.begin(), receptionTimes.end(), 0.0);
        std::sort(receptionTimes.begin(), receptionTimes.end());
        const auto receptionSeconds = receptionTimes[receptionTimes.size() / 2];
        delete devices;
        const auto toolCost = measureCommandLineTool(emulatorPorts.in, emulatorPorts.out);
        emulator.stop(10000);

        const auto floorSeconds = measureFloor();
        std::printf("library reception: %s, %.3f s wall, median of %d (%d round trips)\n",
                    result == solmira::midi::MidiCommunicationResult::noError ? "succeeded" : "FAILED",
                    receptionSeconds, receptions, roundTripsOfALibrary);
        std::printf("bare round trips through a thru client: %.3f s\n", floorSeconds);
        std::printf("reception / floor: %.2f\n", receptionSeconds / floorSeconds);
        std::printf("CPU time per second of the reception: %.1f %% of one core\n", 100.0 * cpuShare);
        std::printf("solmira-cli receive library, time outside the exchanges (median of 7 runs): %.3f s "
                    "(%.3f s before the first, %.3f s after the last)\n",
                    toolCost.total(), toolCost.beforeExchanges, toolCost.afterExchanges);
        exitCode = result == solmira::midi::MidiCommunicationResult::noError && floorSeconds > 0 && toolCost.total() > 0
                       ? 0
                       : 1;
    }
    juce::DeletedAtShutdown::deleteAll();
    juce::MessageManager::deleteInstance();
    return exitCode;
}
