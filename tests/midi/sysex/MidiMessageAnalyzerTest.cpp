/*
 * Drives the message analyzer with hand-built SysEx and checks the kind, number and payload size
 * it reports. Two builders make the inputs: instrumentMessage lays out the seven-byte header with
 * channel byte 0x3A and the chosen function, and universalReply makes a universal reply padded or
 * cut to a given length. Most tests pass a table of cases to expectAll, which runs each through
 * one analyzer for the instrument family. The rest look at single fields or payload bytes.
 */
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExFormat.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using namespace solmira::midi;
using solmira::test::Bytes;
using solmira::test::bytesOf;

constexpr int family = SysExFormat::instrumentFamilyCode;

/** An instrument message of the given total length: maker header, the given bytes, zeros, F7. */
Bytes instrumentMessage(uint8_t function, std::size_t length, Bytes afterFunction = {}, uint8_t familyLow = 0x4B)
{
    // Zeros fill everything past the header and the given bytes, so any record in the message is
    // all zero unless the caller supplies it.
    Bytes message(length, 0);
    const uint8_t header[] = {0xF0, 0x42, 0x3A, 0x00, 0x01, familyLow, function};
    std::copy(std::begin(header), std::end(header), message.begin());
    // The caller's bytes go right after the function byte, from index 7. They must fit before the
    // last byte, which F7 overwrites.
    std::copy(afterFunction.begin(), afterFunction.end(), message.begin() + 7);
    message.back() = 0xF7;
    return message;
}

Bytes universalReply(std::size_t length, uint8_t subId2 = 0x02)
{
    Bytes message{0xF0, 0x7E, 0x05, 0x06, subId2, 0x42, 0x4B, 0x01, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04};
    // Resizing to length - 1 either zero-pads or cuts the 14 fixed bytes before F7 is appended, so
    // length is always the final size.
    message.resize(length - 1, 0);
    message.push_back(0xF7);
    return message;
}

struct Case
{
    const char* name;
    Bytes message;
    MessageKind kind;
    // Unset number and payload size default to 0, which is what messages without a record must
    // report.
    int number = 0;
    std::size_t payloadSize = 0;
};

void expectAll(const std::vector<Case>& cases)
{
    const MidiMessageAnalyzer analyzer(family);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto information = analyzer.analyze(c.message.data(), c.message.size());
        EXPECT_EQ(information.kind, c.kind);
        EXPECT_EQ(information.number, c.number);
        EXPECT_EQ(information.payload.getSize(), c.payloadSize);
    }
}

TEST(MidiMessageAnalyzer, MessagesWithoutARecord)
{
    // A request number travels as two 7-bit bytes, low first: 0x73 + 0x03 * 128 = 115 + 384 = 499.
    // The function byte is masked, so 0xA3 reads as 0x23.
    expectAll({
        {"0x0E", instrumentMessage(0x0E, 8), MessageKind::Function0E},
        {"current program request", instrumentMessage(0x10, 8), MessageKind::CurrentProgramDumpRequest},
        {"live set request", instrumentMessage(0x16, 8), MessageKind::LiveSetDumpRequest},
        {"acknowledgement", instrumentMessage(0x23, 8), MessageKind::DataLoadCompleted},
        {"negative acknowledgement", instrumentMessage(0x24, 8), MessageKind::DataLoadError},
        {"format error", instrumentMessage(0x26, 8), MessageKind::DataFormatError},
        {"first content error", instrumentMessage(0x27, 8), MessageKind::UserContentError},
        {"last content error", instrumentMessage(0x2F, 8), MessageKind::UserContentError},
        {"0x47", instrumentMessage(0x47, 8), MessageKind::Function47},
        {"0x48", instrumentMessage(0x48, 8), MessageKind::Function48},
        {"user unit dump", instrumentMessage(0x4A, 200), MessageKind::UserUnitDump},
        {"program 499 request", instrumentMessage(0x1C, 10, {0x73, 0x03}), MessageKind::ProgramDumpRequest, 499},
        {"function byte's bit 7 is ignored", instrumentMessage(0xA3, 8), MessageKind::DataLoadCompleted},
    });
}

TEST(MidiMessageAnalyzer, TuningRequestsNameAStoredTuning)
{
    const MidiMessageAnalyzer analyzer(family);
    for (int number = 0; number <= 7; ++number)
    {
        SCOPED_TRACE(number);
        const auto scale = instrumentMessage(0x14, 9, {(uint8_t) number});
        const auto octave = instrumentMessage(0x15, 9, {(uint8_t) number});
        const auto scaleInformation = analyzer.analyze(scale.data(), scale.size());
        const auto octaveInformation = analyzer.analyze(octave.data(), octave.size());
        // Only numbers 0 to 5 name a stored tuning. 6 and 7 make both requests unrecognised rather
        // than broken.
        if (number < 6)
        {
            EXPECT_EQ(scaleInformation.kind, MessageKind::TuneScaleDumpRequest);
            EXPECT_EQ(scaleInformation.scaleNumber, number);
            EXPECT_EQ(octaveInformation.kind, MessageKind::TuneOctDumpRequest);
            EXPECT_EQ(octaveInformation.octaveNumber, number);
        }
        else
        {
            EXPECT_EQ(scaleInformation.kind, MessageKind::Unrecognised);
            EXPECT_EQ(octaveInformation.kind, MessageKind::Unrecognised);
        }
    }
}

// A dump one byte short of its record and F7 is broken, never read past its end or with its F7
// taken for data.
TEST(MidiMessageAnalyzer, DumpsNeedTheirWholeRecord)
{
    // Each needed length is the seven header bytes, any number bytes, the record and F7. A current
    // program needs 7 + 384 + 1 = 392 (336 packed to 384), and a numbered one needs 394, whose
    // number 0x01 + 0x02 * 128 is 0x101. Live sets need 7 + 147 + 1 = 155. A scale needs 7 + 1 +
    // 384 + 1 = 393 and an octave 7 + 1 + 36 + 1 = 45, both unpacked. Function 0x51 needs 7 + 37 +
    // 1 = 45.
    expectAll({
        {"current program 391", instrumentMessage(0x40, 391), MessageKind::Broken},
        {"current program 392", instrumentMessage(0x40, 392), MessageKind::CurrentProgramDump, 0, 336},
        {"program 393", instrumentMessage(0x4C, 393, {0x01, 0x02}), MessageKind::Broken},
        {"program 394", instrumentMessage(0x4C, 394, {0x01, 0x02}), MessageKind::ProgramDump, 0x101, 336},
        {"live sets 154", instrumentMessage(0x46, 154), MessageKind::Broken},
        {"live sets 155", instrumentMessage(0x46, 155), MessageKind::LiveSetDump, 0, 128},
        {"scale 392", instrumentMessage(0x44, 392, {0x02}), MessageKind::Broken},
        {"scale 393", instrumentMessage(0x44, 393, {0x02}), MessageKind::TuneScaleDump, 2, 384},
        {"octave 44", instrumentMessage(0x45, 44, {0x7F}), MessageKind::Broken},
        {"octave 45", instrumentMessage(0x45, 45, {0x7F}), MessageKind::TuneOctDump, 0x7F, 36},
        {"0x51 44", instrumentMessage(0x51, 44), MessageKind::Broken},
        {"0x51 45", instrumentMessage(0x51, 45), MessageKind::Function51, 0, 32},
        {"longer than needed", instrumentMessage(0x40, 500), MessageKind::CurrentProgramDump, 0, 336},
        {"header only", instrumentMessage(0x4C, 8), MessageKind::Broken},
    });
}

TEST(MidiMessageAnalyzer, UserSlotRepliesAreEmptyAtTenBytesOrCarryAHeader)
{
    // A 0x49 reply is valid at exactly 10 bytes, giving a 32-byte payload of zeros, or at 48
    // bytes, where 37 packed bytes from index 10 unpack to 32. 9, 11 and 47 are broken.
    expectAll({
        {"9 bytes", instrumentMessage(0x49, 9), MessageKind::Broken},
        {"10 bytes", instrumentMessage(0x49, 10), MessageKind::UserSlotData, 0, 32},
        {"11 bytes", instrumentMessage(0x49, 11), MessageKind::Broken},
        {"47 bytes", instrumentMessage(0x49, 47), MessageKind::Broken},
        {"48 bytes", instrumentMessage(0x49, 48), MessageKind::UserSlotData, 0, 32},
    });

    const MidiMessageAnalyzer analyzer(family);
    // The 0x7F bytes land at indexes 7 and 8 (the third is overwritten by F7) and still do not
    // stop the 10-byte form from giving zeros.
    const auto empty = instrumentMessage(0x49, 10, {0x7F, 0x7F, 0x7F});
    EXPECT_EQ(bytesOf(analyzer.analyze(empty.data(), empty.size()).payload), Bytes(32, 0));

    // Bytes 7 to 9 are not examined; the packed header starts at byte 10.
    auto slot = instrumentMessage(0x49, 48, {0x04, 0x05, 0x06, 0x01, 0x7F, 0x11});
    const auto header = bytesOf(analyzer.analyze(slot.data(), slot.size()).payload);
    // Leading byte 0x01 at index 10 sets bit 7 of the first unpacked byte: 0x7F becomes 0xFF, 0x11
    // stays, and the zero padding gives 0x00.
    EXPECT_EQ(Bytes(header.begin(), header.begin() + 3), (Bytes{0xFF, 0x11, 0x00}));
}

TEST(MidiMessageAnalyzer, OnlyTheInstrumentsOwnMessagesAreRecognised)
{
    // Slot requests the generator builds (0x19, 0x1B, 0x1E) are not recognised when received. A
    // request cut short is unrecognised rather than broken; only dumps short of their record are
    // broken.
    expectAll({
        {"another family code", instrumentMessage(0x40, 392, {}, 0x4C), MessageKind::Unrecognised},
        {"another family's acknowledgement", instrumentMessage(0x23, 8, {}, 0x00), MessageKind::Unrecognised},
        {"own slot data request", instrumentMessage(0x19, 10), MessageKind::Unrecognised},
        {"own slot clear request", instrumentMessage(0x1B, 10), MessageKind::Unrecognised},
        {"own slot move request", instrumentMessage(0x1E, 11), MessageKind::Unrecognised},
        {"unknown function", instrumentMessage(0x30, 8), MessageKind::Unrecognised},
        {"channel byte without the 3 nibble",
         {0xF0, 0x42, 0x20, 0x00, 0x01, 0x4B, 0x23, 0xF7},
         MessageKind::Unrecognised},
        {"the search reply",
         {0xF0, 0x42, 0x50, 0x01, 0x00, 0x00, 0x4B, 0x01, 0, 0, 0, 0, 0, 0, 0xF7},
         MessageKind::Unrecognised},
        {"another maker", {0xF0, 0x43, 0x30, 0x00, 0x01, 0x4B, 0x23, 0xF7}, MessageKind::Unrecognised},
        {"header without a function", {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x23}, MessageKind::Unrecognised},
        {"program request cut before its F7",
         {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x1C, 0x73, 0xF7},
         MessageKind::Unrecognised},
        {"a short message", {0x90, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x23, 0xF7}, MessageKind::Unrecognised},
        {"F0 alone", {0xF0}, MessageKind::Unrecognised},
        {"nothing", {}, MessageKind::Unrecognised},
    });
}

TEST(MidiMessageAnalyzer, UniversalReplyIsExactlyFifteenBytes)
{
    // The reply must be exactly 15 bytes with 0x02 at index 4; 0x01 there is refused.
    expectAll({
        {"14 bytes", universalReply(14), MessageKind::Unrecognised},
        {"15 bytes", universalReply(15), MessageKind::DeviceInquiryReply, 0, 15},
        {"16 bytes", universalReply(16), MessageKind::Unrecognised},
        {"an inquiry, not a reply", universalReply(15, 0x01), MessageKind::Unrecognised},
        {"universal header only", {0xF0, 0x7E, 0xF7}, MessageKind::Unrecognised},
    });

    const MidiMessageAnalyzer analyzer(family);
    const auto reply = universalReply(15);
    // The payload of a device inquiry reply is the whole message, F0 and F7 included.
    EXPECT_EQ(bytesOf(analyzer.analyze(reply.data(), reply.size()).payload), reply);
}
} // namespace
