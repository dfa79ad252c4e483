/*
 * Tests MidiPort directly against two loopback endpoints reached through a LoopbackMidiBackEnd
 * list. The tests cover device names by index, failures to open and their trace lines, opening by
 * exact name, how send trims or pads short messages and rejects bad ones, failures of long
 * messages, a round trip of a 40 KiB dump, and closing on destruction. The fixture collects every
 * trace-hook line into traces and records what each endpoint receives as "name: hex". Endpoint
 * indices follow creation order, so first is device 0 and second is device 1.
 */
#include "midi/MidiPort.h"
#include "RecordingMidiListener.h"
#include "midi/port/LoopbackMidiBackEnd.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <gmock/gmock.h>

namespace
{
using Bytes = std::vector<std::uint8_t>;
using solmira::midi::LoopbackMidiEndpoint;

// Each port gets a list of its own, holding one loopback back end that lists every live
// LoopbackMidiEndpoint.
std::shared_ptr<solmira::midi::MidiBackEndList> makeLoopbackList()
{
    return std::make_shared<solmira::midi::MidiBackEndList>(std::vector<std::shared_ptr<solmira::midi::MidiBackEnd>>{
        std::make_shared<solmira::midi::LoopbackMidiBackEnd>()});
}

class MidiPortTest : public testing::Test
{
protected:
    MidiPortTest()
    {
        port.setTraceHook([this](const juce::String& line) { traces.add(line); });
        // The endpoints' receive functions record, under the endpoint's name, whatever the port
        // sends to that endpoint's input side.
        for (auto* device : {&first, &second})
            device->setReceiveFunction(
                [this, device](const std::uint8_t* bytes, int count)
                { received.push_back(device->getName() + ": " + solmira::test::toHex(bytes, count)); });
    }

    LoopbackMidiEndpoint first{"Interface A"}, second{"Interface B"};
    solmira::midi::MidiPort port{makeLoopbackList()};
    juce::StringArray traces;
    std::vector<juce::String> received; // written on the sending thread, which is the test's
};

TEST_F(MidiPortTest, DeviceNamesFollowTheListAndAMissingOneIsEmpty)
{
    EXPECT_EQ(port.getInputDeviceName(0), "Interface A");
    EXPECT_EQ(port.getOutputDeviceName(1), "Interface B");

    // An index outside the list returns an empty name and also prints a line to stdout. The exact
    // printed text is captured and compared.
    testing::internal::CaptureStdout();
    EXPECT_EQ(port.getInputDeviceName(2), "");
    EXPECT_EQ(port.getOutputDeviceName(-1), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Faild to midiInGetDevCaps()\nFaild to midiOutGetDevCaps()\n");
}

TEST_F(MidiPortTest, OpeningFailsWithTheTracedReason)
{
    // -1 and an index equal to the count both fail with "Not found"; a device that refuses to open
    // fails with the open error. A second open of a port that is already open fails with "already
    // opened". The traces must appear in exactly this order.
    EXPECT_FALSE(port.openInput(-1));
    EXPECT_FALSE(port.openOutput(2)) << "an index equal to the device count";
    second.setRefusesOpen(true);
    EXPECT_FALSE(port.openInput(1));
    EXPECT_FALSE(port.openOutput(1));
    EXPECT_FALSE(port.isInputOpen());
    EXPECT_FALSE(port.isOutputOpen());

    ASSERT_TRUE(port.openInput(0));
    ASSERT_TRUE(port.openOutput(0));
    EXPECT_FALSE(port.openInput(0));
    EXPECT_FALSE(port.openOutput(0));

    EXPECT_EQ(
        traces,
        juce::StringArray(
            {"MidiPort::openInput() - Not found MIDI IN device.", "MidiPort::openOutput() - Not found MIDI OUT device.",
             "MidiPort::openInput() - Faild to midiInOpen()", "MidiPort::openOutput() - Faild to midiOutOpen()",
             "MidiPort::openInput() - MIDI IN already opened.", "MidiPort::openOutput() - MIDI OUT already opened."}));
}

TEST_F(MidiPortTest, OpeningByNameTakesTheFirstExactMatch)
{
    // duplicate is created after second and so has a higher index; opening by name must pick
    // second, the first exact match, and leave duplicate untouched.
    LoopbackMidiEndpoint duplicate{"Interface B"};
    // Empty, case-different and prefix-only names all fail, because only an exact, case-sensitive
    // match opens a device.
    EXPECT_FALSE(port.openInputByName(""));
    EXPECT_FALSE(port.openOutputByName("interface b")) << "names compare case-sensitively";
    EXPECT_FALSE(port.openOutputByName("Interface"));

    ASSERT_TRUE(port.openInputByName("Interface B"));
    ASSERT_TRUE(port.openOutputByName("Interface B"));
    EXPECT_EQ(second.getNumOpenInputs(), 1);
    EXPECT_EQ(second.getNumOpenOutputs(), 1);
    EXPECT_EQ(duplicate.getNumOpenInputs() + duplicate.getNumOpenOutputs(), 0);

    port.closeOutput();
    EXPECT_EQ(port.closeInput(), solmira::midi::MidiPort::noError);
    EXPECT_EQ(second.getNumOpenInputs() + second.getNumOpenOutputs(), 0);
    EXPECT_FALSE(port.isInputOpen() || port.isOutputOpen());
    // A second close of an input that is already closed still returns noError.
    EXPECT_EQ(port.closeInput(), solmira::midi::MidiPort::noError) << "closing a closed input does nothing";
}

TEST_F(MidiPortTest, OutSendsShortMessagesAtTheLengthOfTheirStatus)
{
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

    // Sending with no output open fails before any case runs.
    EXPECT_FALSE(port.send(solmira::midi::RawMidiMessage{0x90, 0x3C, 0x64})) << "no output open";
    ASSERT_TRUE(port.openOutput(0));
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        received.clear();
        EXPECT_EQ(port.send(solmira::midi::RawMidiMessage(testCase.message)), testCase.sent);
        EXPECT_EQ(received, testCase.sent ? std::vector<juce::String>{testCase.wire} : std::vector<juce::String>{});
    }
}

TEST_F(MidiPortTest, LongMessageFailuresAreTraced)
{
    const Bytes message{0xF0, 0x01, 0xF7};
    // The length-and-pointer overload fails both with no output open and with a length of 0.
    EXPECT_FALSE(port.send(3, message.data())) << "no output open";
    ASSERT_TRUE(port.openOutput(0));
    EXPECT_FALSE(port.send(0, message.data()));

    solmira::midi::MidiPort other{makeLoopbackList()};
    {
        // The endpoint is destroyed while other still has it open, so the send below reaches a
        // device that no longer exists.
        LoopbackMidiEndpoint vanishing{"Vanishing"};
        ASSERT_TRUE(other.openOutputByName("Vanishing"));
    }
    // The hook is installed only after the open succeeded, so other contributes only its send
    // failure to traces.
    other.setTraceHook([this](const juce::String& line) { traces.add(line); });
    EXPECT_FALSE(other.send(solmira::midi::RawMidiMessage(message))) << "the device is gone";

    // The three failing sends together leave exactly these two lines, in this order.
    EXPECT_EQ(traces, juce::StringArray({"MidiPort::send() - Faild to midiOutPrepare Header()",
                                         "MidiPort::send() - Faild to midiOutLongMsg()"}));
}

TEST_F(MidiPortTest, UserUnitSizedDumpMakesTheRoundTripWhole)
{
    // The device echoes what it gets, so the dump leaves through the output and comes back in.
    LoopbackMidiEndpoint echo{"Echo"};
    // The echo endpoint sends back whatever it receives, so a message sent through the output
    // comes back on the input.
    echo.setReceiveFunction([&echo](const std::uint8_t* bytes, int count) { echo.send(bytes, count); });
    solmira::test::RecordingMidiListener recorder;
    // The thread started here delivers received bytes to the listeners.
    port.start("MidiDevice");
    port.addListener(&recorder);
    ASSERT_TRUE(port.openInputByName("Echo"));
    ASSERT_TRUE(port.openOutputByName("Echo"));

    // 40 KiB of bytes cycling through 0x00 to 0x7F, so every byte between F0 and F7 is a data
    // byte.
    Bytes dump(40 * 1024);
    for (std::size_t index = 0; index < dump.size(); ++index)
        dump[index] = static_cast<std::uint8_t>(index % 0x80);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    EXPECT_TRUE(port.send(solmira::midi::RawMidiMessage(dump)));
    // The marker follows the dump, so once it has been seen the dump has been fully delivered if
    // it arrived at all.
    EXPECT_TRUE(port.send(solmira::midi::RawMidiMessage(solmira::test::RecordingMidiListener::marker)));

    recorder.waitForMarker();
    ASSERT_EQ(recorder.getSysExMessages().size(), 1u);
    EXPECT_EQ(recorder.getSysExMessages().front().getBytes(), dump);
    port.removeListener(&recorder);
}

TEST_F(MidiPortTest, DestructionClosesBothPortsAndStopsTheThread)
{
    {
        solmira::midi::MidiPort temporary{makeLoopbackList()};
        temporary.start("MidiDevice");
        // A second start on a port that is already running is tolerated.
        temporary.start("MidiDevice");
        ASSERT_TRUE(temporary.openInput(0));
        ASSERT_TRUE(temporary.openOutput(1));
        // An unterminated sysex goes to temporary's open input, so the port is destroyed with a
        // message still under assembly.
        first.send({0xF0, 0x01});
    }
    EXPECT_EQ(first.getNumOpenInputs(), 0);
    EXPECT_EQ(second.getNumOpenOutputs(), 0);
    // stop() returns true for a port that was never started.
    EXPECT_TRUE(port.stop()) << "a port whose thread never ran";
}
} // namespace
