/*
 * Runs the librarian's library reception against the separate emulator program on a JACK server of
 * the test's own, instead of the in-process scripted instrument. The fixture skips when jackd is
 * missing, starts the server and only then switches the program's default port list to JACK
 * through an environment variable. Each test waits for the emulator's ready line and finds its
 * ports by name in the default back-end list. It then names those ports as the instrument's ports
 * and deletes the device manager singleton before stopping the emulator, so no manager is left
 * holding the emulator's ports.
 */
#include "midi/MidiDeviceManager.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/emulator/InstrumentMemory.h"
#include "midi/port/JackMidiClient.h"
#include "midi/port/MidiBackEndList.h"
#include "midi/transfer/ReceiveLibraryProcess.h"
#include "support/EmulatorProcess.h"
#include "support/InstrumentPorts.h"
#include "support/JackTestServer.h"
#include "support/ListedPorts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
// Bound in milliseconds on each wait for the emulator: its ready line, the port search and its
// stop.
constexpr int guardMs = 10000;

/** Selects the JACK back end for the program's default port list while it exists. */
struct JackSelected
{
    // The last argument 1 overwrites any value already set, so JACK is selected even when the
    // variable was set before the test.
    JackSelected() { setenv("SOLMIRA_MIDI_API", "jack", 1); }
    // Sets loopback rather than restoring the earlier value, so code that reads the variable after
    // this test sees loopback.
    ~JackSelected() { setenv("SOLMIRA_MIDI_API", "loopback", 1); }
};

/** A JACK server of the test's own, selected for the program's default port list. */
class TransferOverJackTest : public testing::Test
{
protected:
    // The order matters: an assertion failure on the server returns before the JACK selection
    // exists, so the variable is only switched while a running server backs it.
    void SetUp() override
    {
        if (!solmira::test::JackTestServer::isInstalled())
            GTEST_SKIP() << "jackd is not installed";
        solmira::midi::JackMidiClient::silenceDiagnostics();
        // Diagnostics are silenced on the line before, so the server and the first clients start
        // quietly.
        server = std::make_unique<solmira::test::JackTestServer>();
        ASSERT_TRUE(server->isRunning());
        jack = std::make_unique<JackSelected>();
    }

    // Declared before jack, so on destruction the variable goes back to loopback before the server
    // stops.
    std::unique_ptr<solmira::test::JackTestServer> server;
    std::unique_ptr<JackSelected> jack;
};

TEST_F(TransferOverJackTest, WholeLibraryFromTheEmulatorProgram)
{
    solmira::test::EmulatorProcess emulator({"--jack", "--channel", "5"});
    // Port lookup only makes sense once the emulator has printed its ready line; on failure the
    // emulator's output is shown.
    ASSERT_TRUE(emulator.waitForOutput("stop with Ctrl+C", guardMs)) << emulator.getOutput();

    const auto ports =
        solmira::test::waitForPortsContaining(*solmira::midi::MidiBackEndList::getDefault(), "solmira emulator");
    ASSERT_TRUE(ports.found());

    // The found names become the instrument's ports, which the reception process then opens
    // through the device manager.
    solmira::test::useInstrumentPorts(ports.in, ports.out);

    solmira::data::LibraryData received;
    // Slot 3 holds a change before reception; the record comparisons below cover that slot too.
    received.program(3).setName("overwritten");
    solmira::midi::ReceiveLibraryProcess process(received);
    solmira::midi::HeadlessMidiCommunicationRunner runner;
    EXPECT_EQ(runner.run(process.getTitle(), process), Result::noError);
    EXPECT_EQ(runner.getLastResultCode(), Result::noError);

    solmira::data::LibraryData expected;
    // The expected content is what a default-constructed InstrumentMemory stores, which the test
    // takes as the emulator's content when it is started without a library file.
    solmira::midi::InstrumentMemory().storeTo(expected);
    // ASSERT stops at the first differing program, so a broken reception reports one index instead
    // of hundreds.
    for (int i = 0; i < solmira::data::LibraryData::programCount; ++i)
        ASSERT_EQ(received.program(i).getRecord(), expected.program(i).getRecord()) << i;
    for (int k = 0; k < solmira::data::LibraryData::tuneScaleCount; ++k)
        EXPECT_EQ(received.tuneScale(k).getRecord(), expected.tuneScale(k).getRecord()) << k;

    // The manager goes away while the emulator still runs, so its ports close before the
    // emulator's ports disappear.
    delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
    EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
}

// The instrument's ports go and come back between two receptions (here the emulator restarts): the
// second reception reopens the ports, in automatic mode after a new search, instead of timing out.
TEST_F(TransferOverJackTest, SecondReceptionReachesTheRestartedEmulator)
{
    // Each pass runs the same restart scenario, first with the named ports in manual mode and then
    // with automatic search.
    for (const bool search : {false, true})
    {
        SCOPED_TRACE(search ? "found by a search" : "named ports");
        auto emulator = std::make_unique<solmira::test::EmulatorProcess>(std::vector<std::string>{"--jack"});
        ASSERT_TRUE(emulator->waitForOutput("stop with Ctrl+C", guardMs)) << emulator->getOutput();
        const auto ports =
            solmira::test::waitForPortsContaining(*solmira::midi::MidiBackEndList::getDefault(), "solmira emulator");
        ASSERT_TRUE(ports.found());
        solmira::test::useInstrumentPorts(ports.in, ports.out);
        solmira::midi::MidiDeviceManager::getInstance()->setAutoScan(search);

        // The break on the second reception keeps the last emulator alive for the stop after the
        // loop.
        for (int reception = 1; reception <= 2; ++reception)
        {
            SCOPED_TRACE("reception " + std::to_string(reception));
            solmira::data::LibraryData received;
            solmira::midi::ReceiveLibraryProcess process(received);
            solmira::midi::HeadlessMidiCommunicationRunner runner;
            EXPECT_EQ(runner.run(process.getTitle(), process), Result::noError);
            EXPECT_EQ(runner.getLastResultCode(), Result::noError);
            if (reception == 2)
                break;
            EXPECT_EQ(emulator->stop(guardMs), 0) << emulator->getOutput();
            // The new process registers new JACK ports under the same name, which the second
            // reception must reach.
            emulator = std::make_unique<solmira::test::EmulatorProcess>(std::vector<std::string>{"--jack"});
            ASSERT_TRUE(emulator->waitForOutput("stop with Ctrl+C", guardMs)) << emulator->getOutput();
        }
        delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
        EXPECT_EQ(emulator->stop(guardMs), 0) << emulator->getOutput();
    }
}
} // namespace
