#include "midi/MidiDeviceManager.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/emulator/InstrumentMemory.h"
#include "midi/port/JackServer.h"
#include "midi/port/MidiBackEndList.h"
#include "midi/transfer/ReceiveLibraryProcess.h"
#include "support/EmulatorProcess.h"
#include "support/InstrumentPorts.h"
#include "support/JackTestServer.h"
#include "support/ListedPorts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
constexpr int guardMs = 10000;

/** Selects the JACK back end for the program's default port list while it exists. */
struct JackSelected
{
    JackSelected() { setenv("SOLMIRA_MIDI_API", "jack", 1); }
    ~JackSelected() { setenv("SOLMIRA_MIDI_API", "loopback", 1); }
};

TEST(TransferOverJackTest, WholeLibraryFromTheEmulatorProgram)
{
    if (!solmira_test::JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed";
    midi::port::JackServer::silenceDiagnostics();
    solmira_test::JackTestServer server;
    ASSERT_TRUE(server.isRunning());
    const JackSelected jack;
    solmira_test::EmulatorProcess emulator({"--jack", "--channel", "5"});
    ASSERT_TRUE(emulator.waitForOutput("stop with Ctrl+C", guardMs)) << emulator.getOutput();

    const auto ports =
        solmira_test::waitForPortsContaining(*midi::port::MidiBackEndList::getDefault(), "solmira emulator");
    ASSERT_TRUE(ports.found());

    solmira_test::useInstrumentPorts(ports.in, ports.out);

    x40718_data::LibraryData received;
    received.program(3).setName("overwritten");
    x40718_midi::ReceiveLibraryProcess process(received);
    midi::HeadlessMidiCommunicationRunner runner;
    EXPECT_EQ(runner.run(process.getTitle(), process), 0);
    EXPECT_EQ(runner.getLastResultCode(), 0);

    x40718_data::LibraryData expected;
    x40718_midi::InstrumentMemory().storeTo(expected);
    for (int i = 0; i < x40718_data::LibraryData::programCount; ++i)
        ASSERT_EQ(received.program(i).getRecord(), expected.program(i).getRecord()) << i;
    for (int k = 0; k < x40718_data::LibraryData::tuneScaleCount; ++k)
        EXPECT_EQ(received.tuneScale(k).getRecord(), expected.tuneScale(k).getRecord()) << k;

    delete midi::MidiDeviceManager::getInstanceWithoutCreating();
    EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
}
} // namespace
