/*
 * Feeds byte chunks through a loopback device into MidiPort and compares what the recording
 * listener logs with the expected lines. The port cuts the byte stream into short messages and
 * sysex messages and reports the progress of each sysex. deliver, from LoopbackPortFixture, sends
 * the chunks and returns the recorder's lines. The cases cover sysex split over chunks, real-time
 * bytes inside a sysex, abandoned messages, stray data bytes, messages cut off at a chunk end, a
 * sysex at and past the length limit, and closing the input mid-message.
 */
#include "LoopbackPortFixture.h"

#include <gmock/gmock.h>

namespace
{
using Chunks = std::vector<std::vector<std::uint8_t>>;
using Lines = std::vector<std::string>;

class MidiPortParseTest : public solmira::test::LoopbackPortFixture
{
};

struct ParseCase
{
    const char* name;
    Chunks chunks;
    Lines expected;
};

TEST_F(MidiPortParseTest, DeliversWhatEachByteSequenceHolds)
{
    // A progress line counts the bytes of the current sysex taken from one chunk, including any
    // real-time byte inside it. For example, F0 01 F8 02 gives "progress 4" even though F8 is
    // delivered on its own and is left out of the sysex.
    const std::vector<ParseCase> cases{
        {"system-exclusive message split over three chunks",
         {{0xF0, 0x42, 0x30}, {0x01, 0x02}, {0x03, 0xF7}},
         {"progress 3", "progress 2", "progress 2", "sysex F0 42 30 01 02 03 F7"}},
        {"two system-exclusive messages in one chunk",
         {{0xF0, 0x01, 0xF7, 0xF0, 0x02, 0x03, 0xF7}},
         {"progress 3", "sysex F0 01 F7", "progress 4", "sysex F0 02 03 F7"}},
        {"message ends a chunk that goes on with a note",
         {{0x90, 0x3C, 0x64, 0xF0, 0x05, 0xF7, 0x80, 0x3C, 0x00}},
         {"short 90 3C 64", "progress 3", "sysex F0 05 F7", "short 80 3C 00"}},
        {"timing clock inside is delivered alone and left out",
         {{0xF0, 0x01, 0xF8, 0x02}, {0xF8, 0xF7}},
         {"short F8", "progress 4", "short F8", "progress 2", "sysex F0 01 02 F7"}},
        {"active sensing inside is a real-time byte like the clock",
         {{0xF0, 0x01, 0xFE, 0x02, 0xF7}},
         {"short FE", "progress 5", "sysex F0 01 02 F7"}},
        {"note-on inside abandons the message and is delivered",
         {{0xF0, 0x01, 0x02}, {0x03, 0x90, 0x3C, 0x64, 0x04, 0xF7}},
         {"progress 3", "short 90 3C 64", "short F7"}},
        {"0xF0 starting the next chunk abandons the message under assembly",
         {{0xF0, 0x01, 0x02}, {0xF0, 0x03, 0xF7}},
         {"progress 3", "progress 3", "sysex F0 03 F7"}},
        {"stray data bytes are skipped: there is no running status",
         {{0x3C, 0x64, 0x90, 0x3C, 0x64, 0x3E, 0x64}},
         {"short 90 3C 64"}},
        {"short message cut off at the end of a chunk is dropped", {{0xB0, 0x07}, {0x64, 0xC0, 0x05}}, {"short C0 05"}},
        {"message lengths by status",
         {{0xD0, 0x40, 0xF1, 0x20, 0xF3, 0x05, 0xE0, 0x00, 0x40, 0xF2, 0x10, 0x20, 0xF6, 0xF8, 0xFA, 0xFE}},
         {"short D0 40", "short F1 20", "short F3 05", "short E0 00 40", "short F2 10 20", "short F6", "short F8",
          "short FA", "short FE"}},
    };

    for (const auto& testCase : cases)
    {
        // Names the case in any failure message, since all cases share this single test.
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(deliver(testCase.chunks), testCase.expected);
    }
}

TEST_F(MidiPortParseTest, MessageGrowingPastOneMebibyteIsAbandoned)
{
    // The largest sysex the parser keeps; one byte more makes it abandon the message.
    constexpr std::size_t limit = solmira::midi::SysExBuffer::maxLength;
    // The message is sent in 64 KiB pieces, so assembly has to continue across many chunks; the
    // last piece is whatever remains.
    constexpr std::size_t chunkSize = 64 * 1024;
    const struct
    {
        const char* name;
        std::size_t length;
        Lines expected;
    } cases[]{
        {"exactly the limit", limit, {"sysex " + std::to_string(limit) + " bytes"}},
        // The byte past the limit is parsed as what follows the abandoned message: a data byte,
        // skipped, and then the lone end byte.
        {"one byte more", limit + 1, {"short F7"}},
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        std::vector<std::uint8_t> message(testCase.length, 0x55);
        message.front() = 0xF0;
        message.back() = 0xF7;
        for (std::size_t offset = 0; offset < message.size(); offset += chunkSize)
            device.send(message.data() + offset, static_cast<int>(std::min(chunkSize, message.size() - offset)));
        // A small sysex after the large one shows that the parser has recovered and assembles a
        // new message from its start.
        device.send({0xF0, 0x7E, 0xF7});
        device.send(solmira::test::RecordingMidiListener::marker);

        auto lines = recorder.waitForMarker();
        // Progress lines are removed because a message of this size produces one per chunk.
        lines.erase(
            std::remove_if(lines.begin(), lines.end(), [](const auto& line) { return line.rfind("progress", 0) == 0; }),
            lines.end());
        // The message at the limit is longer than 32 bytes, so it is logged by its length instead
        // of in hex.
        auto expected = testCase.expected;
        expected.push_back("sysex F0 7E F7");
        EXPECT_EQ(lines, expected) << "the next message must arrive whole";
    }
}

TEST_F(MidiPortParseTest, MessageCutOffByClosingTheInputIsNeverDelivered)
{
    device.send({0xF0, 0x01, 0x02});
    // Waits for the first progress line, so that the three bytes are under assembly when the input
    // closes.
    ASSERT_TRUE(recorder.waitForLines(1));
    EXPECT_EQ(port.closeInput(), solmira::midi::MidiPort::noError);
    EXPECT_FALSE(port.isInputOpen());
    EXPECT_EQ(device.getNumOpenInputs(), 0);

    // The fixture's device is named "solmira", so this reopens the same device.
    ASSERT_TRUE(port.openInputByName("solmira"));
    // The 0x03 is a stray data byte now, and the end byte stands alone.
    EXPECT_EQ(deliver({{0x03, 0xF7}}), (Lines{"progress 3", "short F7"}));
}
} // namespace
