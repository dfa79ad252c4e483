/*
 * Drives CQTVMidi over a loopback back end with two endpoints. It covers naming devices by index,
 * opening by index or name and the traced reasons opening fails, how Out() frames short and
 * system-exclusive messages, a long dump echoed back whole, and cleanup on destruction. Bytes sent
 * out land in received through each endpoint's receive function, and trace lines land in traces
 * through the port's hook.
 */
#include "RecordingMidiListener.h"
#include "midi/CQTVMidi.h"
#include "midi/port/LoopbackMidiBackEnd.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <gmock/gmock.h>

namespace
{
using Bytes = std::vector<std::uint8_t>;
using midi::port::LoopbackMidiEndpoint;

std::shared_ptr<midi::port::MidiBackEndList> makeLoopbackList()
{
    return std::make_shared<midi::port::MidiBackEndList>(
        std::vector<std::shared_ptr<midi::port::MidiBackEnd>>{std::make_shared<midi::port::LoopbackMidiBackEnd>()});
}

class CQTVMidiPortTest : public testing::Test
{
protected:
    CQTVMidiPortTest()
    {
        port.setTraceHook([this](const juce::String& line) { traces.add(line); });
        // Both endpoints record what reaches them, prefixed with their name, so a test sees which
        // device got which bytes.
        for (auto* device : {&first, &second})
            device->setReceiveFunction(
                [this, device](const std::uint8_t* bytes, int count)
                { received.push_back(device->getName() + ": " + solmira_test::toHex(bytes, count)); });
    }

    // Endpoints are listed in creation order, so Interface A is index 0 and Interface B is index
    // 1.
    LoopbackMidiEndpoint first{"Interface A"}, second{"Interface B"};
    CQTVMidi port{makeLoopbackList()};
    juce::StringArray traces;
    std::vector<juce::String> received; // written on the sending thread, which is the test's
};

TEST_F(CQTVMidiPortTest, DeviceNamesFollowTheListAndAMissingOneIsEmpty)
{
    EXPECT_EQ(port.GetMidiInDeviceName(0), "Interface A");
    EXPECT_EQ(port.GetMidiOutDeviceName(1), "Interface B");

    testing::internal::CaptureStdout();
    EXPECT_EQ(port.GetMidiInDeviceName(2), "");
    EXPECT_EQ(port.GetMidiOutDeviceName(-1), "");
    // Out-of-range indices return an empty name and print one line each to stdout, not to the
    // trace hook.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Faild to midiInGetDevCaps()\nFaild to midiOutGetDevCaps()\n");
}

TEST_F(CQTVMidiPortTest, OpeningFailsWithTheTracedReason)
{
    EXPECT_FALSE(port.MidiInOpen(-1));
    EXPECT_FALSE(port.MidiOutOpen(2)) << "an index equal to the device count";
    second.setRefusesOpen(true);
    EXPECT_FALSE(port.MidiInOpen(1));
    EXPECT_FALSE(port.MidiOutOpen(1));
    EXPECT_FALSE(port.IsMidiInOpen());
    EXPECT_FALSE(port.IsMidiOutOpen());

    ASSERT_TRUE(port.MidiInOpen(0));
    ASSERT_TRUE(port.MidiOutOpen(0));
    // A second open of a side that is already open fails, even for the same index.
    EXPECT_FALSE(port.MidiInOpen(0));
    EXPECT_FALSE(port.MidiOutOpen(0));

    // Each failure above left exactly one trace line, in call order.
    EXPECT_EQ(traces, juce::StringArray({"CQTVMidi::MidiInOpen() - Not found MIDI IN device.",
                                         "CQTVMidi::MidiOutOpen() - Not found MIDI OUT device.",
                                         "CQTVMidi::MidiInOpen() - Faild to midiInOpen()",
                                         "CQTVMidi::MidiOutOpen() - Faild to midiOutOpen()",
                                         "CQTVMidi::MidiInOpen() - MIDI IN already opened.",
                                         "CQTVMidi::MidiOutOpen() - MIDI OUT already opened."}));
}

TEST_F(CQTVMidiPortTest, OpeningByNameTakesTheFirstExactMatch)
{
    // A third endpoint with the same name takes index 2, yet opening by name must still pick index
    // 1.
    LoopbackMidiEndpoint duplicate{"Interface B"};
    EXPECT_FALSE(port.MidiInOpenByName(""));
    EXPECT_FALSE(port.MidiOutOpenByName("interface b")) << "names compare case-sensitively";
    EXPECT_FALSE(port.MidiOutOpenByName("Interface"));

    ASSERT_TRUE(port.MidiInOpenByName("Interface B"));
    ASSERT_TRUE(port.MidiOutOpenByName("Interface B"));
    EXPECT_EQ(second.getNumOpenInputs(), 1);
    EXPECT_EQ(second.getNumOpenOutputs(), 1);
    EXPECT_EQ(duplicate.getNumOpenInputs() + duplicate.getNumOpenOutputs(), 0);

    // Closing the output first leaves the input open until MidiInClose, which returns noError.
    port.MidiOutClose();
    EXPECT_EQ(port.MidiInClose(), CQTVMidi::noError);
    EXPECT_EQ(second.getNumOpenInputs() + second.getNumOpenOutputs(), 0);
    EXPECT_FALSE(port.IsMidiInOpen() || port.IsMidiOutOpen());
    EXPECT_EQ(port.MidiInClose(), CQTVMidi::noError) << "closing a closed input does nothing";
}

TEST_F(CQTVMidiPortTest, OutSendsShortMessagesAtTheLengthOfTheirStatus)
{
    // Each row gives the bytes passed in, whether Out() should accept them, and the hex line
    // expected at Interface A. For example, {0x90} goes out as 90 00 00 because a note-on status
    // takes two data bytes.
    const struct
    {
        const char* name;
        Bytes message;
        bool sent;
        const char* wire;
    } cases[]{
        {"note-on", {0x90, 0x3C, 0x64}, true, "Interface A: 90 3C 64"},
        {"program change", {0xC0, 0x05}, true, "Interface A: C0 05"},
        {"missing data bytes go out as 0", {0x90}, true, "Interface A: 90 00 00"},
        {"extra bytes are not sent", {0xB0, 0x07, 0x64, 0x7F}, true, "Interface A: B0 07 64"},
        {"timing clock", {0xF8}, true, "Interface A: F8"},
        {"system-exclusive goes out whole", {0xF0, 0x42, 0x01, 0x02, 0xF7}, true, "Interface A: F0 42 01 02 F7"},
        {"no status byte", {0x3C, 0x64}, false, nullptr},
        {"empty", {}, false, nullptr},
    };

    EXPECT_FALSE(port.Out(CQTVMidiMessage{0x90, 0x3C, 0x64})) << "no output open";
    ASSERT_TRUE(port.MidiOutOpen(0));
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Cleared for each case, so a rejected message is checked to send nothing at all.
        received.clear();
        EXPECT_EQ(port.Out(CQTVMidiMessage(testCase.message)), testCase.sent);
        EXPECT_EQ(received, testCase.sent ? std::vector<juce::String>{testCase.wire} : std::vector<juce::String>{});
    }
}

TEST_F(CQTVMidiPortTest, LongMessageFailuresAreTraced)
{
    const Bytes message{0xF0, 0x01, 0xF7};
    EXPECT_FALSE(port.Out(3, message.data())) << "no output open";
    ASSERT_TRUE(port.MidiOutOpen(0));
    // A zero length is refused even with the output open.
    EXPECT_FALSE(port.Out(0, message.data()));

    // A second port opens an endpoint that is destroyed at the end of the inner block. Its output
    // stays open on a device that no longer exists.
    CQTVMidi other{makeLoopbackList()};
    {
        LoopbackMidiEndpoint vanishing{"Vanishing"};
        ASSERT_TRUE(other.MidiOutOpenByName("Vanishing"));
    }
    // Hooked only now, so the expected list holds the first port's traces and then this port's
    // send failure.
    other.setTraceHook([this](const juce::String& line) { traces.add(line); });
    EXPECT_FALSE(other.Out(CQTVMidiMessage(message))) << "the device is gone";

    // Three sends failed above, but only two lines were traced; the last one comes from the port
    // whose device vanished.
    EXPECT_EQ(traces, juce::StringArray({"CQTVMidi::Out() - Faild to midiOutPrepare Header()",
                                         "CQTVMidi::Out() - Faild to midiOutLongMsg()"}));
}

TEST_F(CQTVMidiPortTest, UserUnitSizedDumpMakesTheRoundTripWhole)
{
    // The device echoes what it gets, so the dump leaves through the output and comes back in.
    LoopbackMidiEndpoint echo{"Echo"};
    // Echo sends back each chunk it receives, so the dump returns on the input.
    echo.setReceiveFunction([&echo](const std::uint8_t* bytes, int count) { echo.send(bytes, count); });
    solmira_test::RecordingMidiListener recorder;
    port.Create("MidiDevice");
    port.AddListener(&recorder);
    ASSERT_TRUE(port.MidiInOpenByName("Echo"));
    ASSERT_TRUE(port.MidiOutOpenByName("Echo"));

    // The dump is 40 KiB, filled with index % 0x80 so that every inner byte stays below 0x80 and
    // no status byte breaks it; for example, index 200 gives 0x48.
    Bytes dump(40 * 1024);
    for (std::size_t index = 0; index < dump.size(); ++index)
        dump[index] = static_cast<std::uint8_t>(index % 0x80);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    EXPECT_TRUE(port.Out(CQTVMidiMessage(dump)));
    // The marker goes out after the dump, so seeing it means the dump came back first.
    EXPECT_TRUE(port.Out(CQTVMidiMessage(solmira_test::RecordingMidiListener::marker)));

    recorder.waitForMarker();
    // The dump must come back as exactly one system-exclusive message, however it was split on the
    // way.
    ASSERT_EQ(recorder.getSysExMessages().size(), 1u);
    EXPECT_EQ(recorder.getSysExMessages().front().GetBytes(), dump);
    port.RemoveListener(&recorder);
}

TEST_F(CQTVMidiPortTest, DestructionClosesBothPortsAndStopsTheThread)
{
    {
        CQTVMidi temporary{makeLoopbackList()};
        temporary.Create("MidiDevice");
        // Create is called twice here, and destruction must still end cleanly.
        temporary.Create("MidiDevice");
        ASSERT_TRUE(temporary.MidiInOpen(0));
        ASSERT_TRUE(temporary.MidiOutOpen(1));
        // An unfinished system-exclusive message, with no F7, is pending on the input when the
        // port is destroyed.
        first.send({0xF0, 0x01});
    }
    EXPECT_EQ(first.getNumOpenInputs(), 0);
    EXPECT_EQ(second.getNumOpenOutputs(), 0);
    EXPECT_TRUE(port.Destroy()) << "a port whose thread never ran";
}
} // namespace
