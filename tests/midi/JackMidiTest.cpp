#include "RecordingMidiListener.h"
#include "midi/CQTVMidi.h"
#include "midi/port/JackMidiBackEnd.h"
#include "support/JackMidiThru.h"
#include "support/JackTestServer.h"

#include <gtest/gtest.h>

namespace
{
using solmira_test::JackMidiThru;

/** Real MIDI through a JACK server of the test's own, with a thru client as the cable from the
    port's output back to its input. */
class JackMidiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!solmira_test::JackTestServer::isInstalled())
            GTEST_SKIP() << "jackd is not installed (scripts/install-deps installs jackd2)";
        server = std::make_unique<solmira_test::JackTestServer>();
        ASSERT_TRUE(server->isRunning()) << "jackd -n " << server->getName() << " did not accept clients";
        thru = std::make_unique<JackMidiThru>();
        ASSERT_TRUE(thru->isRunning());
        port.Create("MidiDevice");
        port.AddListener(&recorder);
    }

    void TearDown() override
    {
        port.RemoveAllListeners();
        port.MidiOutClose();
        port.MidiInClose();
    }

    std::unique_ptr<solmira_test::JackTestServer> server;
    std::unique_ptr<JackMidiThru> thru;
    std::shared_ptr<midi::port::MidiBackEndList> jackOnly = std::make_shared<midi::port::MidiBackEndList>(
        std::vector<std::shared_ptr<midi::port::MidiBackEnd>>{std::make_shared<midi::port::JackMidiBackEnd>()});
    CQTVMidi port{jackOnly};
    solmira_test::RecordingMidiListener recorder;
};

TEST_F(JackMidiTest, UserUnitDumpAndABurstOfShortMessagesArriveIntactAndInOrder)
{
    ASSERT_TRUE(port.MidiOutOpenByName(JackMidiThru::inputName));
    ASSERT_TRUE(port.MidiInOpenByName(JackMidiThru::outputName));
    EXPECT_EQ(jackOnly->getInputNames(), juce::StringArray(JackMidiThru::outputName))
        << "the port's own JACK ports stay out of the device lists";
    EXPECT_EQ(jackOnly->getOutputNames(), juce::StringArray(JackMidiThru::inputName));

    std::vector<std::uint8_t> dump(40 * 1024);
    for (std::size_t index = 0; index < dump.size(); ++index)
        dump[index] = static_cast<std::uint8_t>((index * 7) % 0x80);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    ASSERT_TRUE(port.Out(CQTVMidiMessage(dump)));

    std::vector<CQTVMidiMessage> burst;
    for (int index = 0; index < 2000; ++index)
    {
        const auto value = static_cast<std::uint8_t>(index % 0x80);
        burst.push_back(index % 3 == 2 ? CQTVMidiMessage{0xC1, value} : CQTVMidiMessage{0x90, value, 0x40});
    }
    for (const auto& message : burst)
        ASSERT_TRUE(port.Out(message));
    ASSERT_TRUE(port.Out(CQTVMidiMessage(solmira_test::RecordingMidiListener::marker)));

    recorder.waitForMarker();
    ASSERT_EQ(recorder.getSysExMessages().size(), 1u);
    EXPECT_TRUE(recorder.getSysExMessages().front().GetBytes() == dump) << "the dump arrived changed";
    EXPECT_TRUE(recorder.getShortMessages() == burst) << "the burst arrived changed or reordered";
    EXPECT_EQ(thru->getLostEvents(), 0);
}
} // namespace
