#include "RecordingMidiListener.h"
#include "midi/MidiPort.h"
#include "midi/port/JackMidiBackEnd.h"
#include "midi/port/OwnPortFilter.h"
#include "support/JackMidiTestClient.h"
#include "support/JackMidiThru.h"
#include "support/JackTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using solmira::test::JackMidiThru;

/** Real MIDI through a JACK server of the test's own, with a thru client as the cable from the
    port's output back to its input. */
class JackMidiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!solmira::test::JackTestServer::isInstalled())
            GTEST_SKIP() << "jackd is not installed (scripts/install-deps installs jackd2)";
        server = std::make_unique<solmira::test::JackTestServer>();
        ASSERT_TRUE(server->isRunning()) << "jackd -n " << server->getName() << " did not accept clients";
        thru = std::make_unique<JackMidiThru>();
        ASSERT_TRUE(thru->isRunning());
        port.start("MidiDevice");
        port.addListener(&recorder);
    }

    void TearDown() override
    {
        port.removeAllListeners();
        port.closeOutput();
        port.closeInput();
    }

    std::unique_ptr<solmira::test::JackTestServer> server;
    std::unique_ptr<JackMidiThru> thru;
    std::shared_ptr<solmira::midi::MidiBackEndList> jackOnly = std::make_shared<solmira::midi::MidiBackEndList>(
        std::vector<std::shared_ptr<solmira::midi::MidiBackEnd>>{std::make_shared<solmira::midi::JackMidiBackEnd>()});
    solmira::midi::MidiPort port{jackOnly};
    solmira::test::RecordingMidiListener recorder;
};

TEST_F(JackMidiTest, UserUnitDumpAndABurstOfShortMessagesArriveIntactAndInOrder)
{
    ASSERT_TRUE(port.openOutputByName(JackMidiThru::inputName));
    ASSERT_TRUE(port.openInputByName(JackMidiThru::outputName));
    EXPECT_EQ(jackOnly->getInputNames(), juce::StringArray(JackMidiThru::outputName))
        << "the port's own JACK ports stay out of the device lists";
    EXPECT_EQ(jackOnly->getOutputNames(), juce::StringArray(JackMidiThru::inputName));

    std::vector<std::uint8_t> dump(40 * 1024);
    for (std::size_t index = 0; index < dump.size(); ++index)
        dump[index] = static_cast<std::uint8_t>((index * 7) % 0x80);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    ASSERT_TRUE(port.send(solmira::midi::RawMidiMessage(dump)));

    std::vector<solmira::midi::RawMidiMessage> burst;
    for (int index = 0; index < 2000; ++index)
    {
        const auto value = static_cast<std::uint8_t>(index % 0x80);
        burst.push_back(index % 3 == 2 ? solmira::midi::RawMidiMessage{0xC1, value}
                                       : solmira::midi::RawMidiMessage{0x90, value, 0x40});
    }
    for (const auto& message : burst)
        ASSERT_TRUE(port.send(message));
    ASSERT_TRUE(port.send(solmira::midi::RawMidiMessage(solmira::test::RecordingMidiListener::marker)));

    recorder.waitForMarker();
    ASSERT_EQ(recorder.getSysExMessages().size(), 1u);
    EXPECT_TRUE(recorder.getSysExMessages().front().getBytes() == dump) << "the dump arrived changed";
    EXPECT_TRUE(recorder.getShortMessages() == burst) << "the burst arrived changed or reordered";
    EXPECT_EQ(thru->getLostEvents(), 0);
}

// libjack crashes now and then when one client of a process closes while another unregisters a
// port: every port of the program belongs to its one client.
TEST_F(JackMidiTest, OneClientHoldsBothPortsOfTheProgram)
{
    ASSERT_TRUE(port.openOutputByName(JackMidiThru::inputName));
    ASSERT_TRUE(port.openInputByName(JackMidiThru::outputName));

    const auto lister = solmira::midi::JackMidiClient::open("solmira test lister");
    ASSERT_NE(lister, nullptr);
    juce::StringArray ownPorts;
    for (const auto& name : lister->getPortNames(0))
        if (solmira::midi::OwnPortFilter::isOwnPort(name))
            ownPorts.add(name);
    ownPorts.sort(false);
    const juce::String client = solmira::midi::OwnPortFilter::clientName;
    EXPECT_EQ(ownPorts, juce::StringArray(client + ":MIDI In", client + ":MIDI Out"));
}

// The device manager reopens its ports when the graph changed while they were open: the program's
// own ports coming and going must not count, or every search would make the next transfer search
// again. (A client hears of changes only while it holds a port.)
TEST_F(JackMidiTest, OnlyPortsOfOtherClientsCountAsGraphChanges)
{
    ASSERT_TRUE(port.openInputByName(JackMidiThru::outputName));
    const auto before = jackOnly->getGraphChanges();
    ASSERT_TRUE(port.openOutputByName(JackMidiThru::inputName));
    port.closeOutput();
    // Notifications arrive in order: once the other client's two ports are counted, so is ours.
    solmira::test::JackMidiTestClient other("solmira test other", [](const jack_midi_event_t&, void*) {});
    ASSERT_TRUE(other.isRunning());
    for (int i = 0; i < 500 && jackOnly->getGraphChanges() < before + 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(jackOnly->getGraphChanges(), before + 2);
}

TEST_F(JackMidiTest, AServerThatGoesAwayFailsTheSendAndTheNextServerIsReached)
{
    ASSERT_TRUE(port.openOutputByName(JackMidiThru::inputName));
    ASSERT_TRUE(port.openInputByName(JackMidiThru::outputName));

    thru.reset();
    server.reset();
    // More than the output holds, so that the send waits for a server that no longer processes.
    std::vector<std::uint8_t> dump(256 * 1024, 0x10);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    EXPECT_FALSE(port.send(solmira::midi::RawMidiMessage(dump)));
    port.closeOutput();
    port.closeInput();

    server = std::make_unique<solmira::test::JackTestServer>();
    ASSERT_TRUE(server->isRunning());
    thru = std::make_unique<JackMidiThru>();
    ASSERT_TRUE(thru->isRunning());
    ASSERT_TRUE(port.openOutputByName(JackMidiThru::inputName));
    ASSERT_TRUE(port.openInputByName(JackMidiThru::outputName));
    ASSERT_TRUE(port.send(solmira::midi::RawMidiMessage(solmira::test::RecordingMidiListener::marker)));
    recorder.waitForMarker();
}
} // namespace
