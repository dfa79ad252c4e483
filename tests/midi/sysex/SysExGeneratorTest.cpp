/*
 * Checks the SysEx the generator builds, both against fixed byte lists and by reading its dumps
 * back through the analyzer. A generator is made from a channel and a family code. Requests are
 * compared byte for byte. Dumps are checked for header, length, 7-bit content and F7, and the
 * analyzer must then return the same kind, number and record. Further tests cover masking of
 * tuning values, the user unit block layout, and the empty result for a record of the wrong size.
 */
#include "midi/sysex/SysExGenerator.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SevenBitPacking.h"
#include "midi/sysex/SysExFormat.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace solmira::midi;
using solmira::test::blockOf;
using solmira::test::Bytes;
using solmira::test::bytesOf;
using solmira::test::patternBytes;

constexpr int family = SysExFormat::instrumentFamilyCode;

TEST(SysExGenerator, RequestsByteForByte)
{
    const SysExGenerator channel12(12, family);
    const SysExGenerator channel0(0, family);
    // Channel 0x1C keeps only its low nibble 0x0C, so its channel byte matches channel 12's 0x3C.
    const SysExGenerator channelBeyond15(0x1C, family);
    // Family 0x0123 fills the header as 0x01 then 0x23, high byte before low.
    const SysExGenerator otherFamily(3, 0x0123);

    struct Case
    {
        const char* name;
        juce::MemoryBlock message;
        Bytes expected;
    };
    // The channel byte is 0x30 with the channel in its low nibble. Program numbers go low seven
    // bits first, so 499 gives 0x73, 0x03 and 128 gives 0x00, 0x01. Slot numbers are masked to
    // seven bits, so 0x85 becomes 0x05.
    const Case cases[] = {
        {"device inquiry", SysExGenerator::makeDeviceInquiry(), {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
        {"program 499 on channel 12",
         channel12.makeProgramDumpRequest(499),
         {0xF0, 0x42, 0x3C, 0x00, 0x01, 0x4B, 0x1C, 0x73, 0x03, 0xF7}},
        {"program 0", channel0.makeProgramDumpRequest(0), {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x1C, 0x00, 0x00, 0xF7}},
        {"only the channel's low nibble",
         channelBeyond15.makeProgramDumpRequest(128),
         {0xF0, 0x42, 0x3C, 0x00, 0x01, 0x4B, 0x1C, 0x00, 0x01, 0xF7}},
        {"another family code", otherFamily.makeLiveSetDumpRequest(), {0xF0, 0x42, 0x33, 0x00, 0x01, 0x23, 0x16, 0xF7}},
        {"live sets", channel0.makeLiveSetDumpRequest(), {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x16, 0xF7}},
        {"user scale 5", channel0.makeTuneScaleDumpRequest(5), {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x14, 0x05, 0xF7}},
        {"user octave 2", channel0.makeTuneOctDumpRequest(2), {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x15, 0x02, 0xF7}},
        {"slot data",
         channel0.makeUserSlotDataRequest(SysExFormat::Module::oscillator, 15),
         {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x19, 0x04, 0x0F, 0xF7}},
        {"slot clear",
         channel0.makeUserSlotClearRequest(SysExFormat::Module::delayEffect, 7),
         {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x1B, 0x02, 0x07, 0xF7}},
        {"slot move",
         channel0.makeUserSlotMoveRequest(SysExFormat::Module::modulationEffect, 3, 12),
         {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x1E, 0x01, 0x03, 0x0C, 0xF7}},
        {"numbers keep to 7 bits",
         channel0.makeUserSlotDataRequest(SysExFormat::Module::reverbEffect, 0x85),
         {0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x19, 0x03, 0x05, 0xF7}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.message), c.expected);
    }
}

// Every dump, read back by the analyzer, gives the record it carried. Tuning records hold
// 7-bit values only, so they travel masked and round-trip as 7-bit patterns.
TEST(SysExGenerator, DumpsCarryTheirRecordToTheAnalyzer)
{
    const SysExGenerator generator(5, family);
    const MidiMessageAnalyzer analyzer(family);
    const auto program = patternBytes(SysExFormat::programRecordSize);
    const auto liveSet = patternBytes(SysExFormat::liveSetRecordSize);
    const auto scale = patternBytes(SysExFormat::tuneScaleRecordSize, 0x7F);
    const auto octave = patternBytes(SysExFormat::tuneOctRecordSize, 0x7F);

    struct Case
    {
        const char* name;
        juce::MemoryBlock message;
        std::size_t length;
        Bytes headerTail;
        MessageKind kind;
        int number;
        // Refers to the vectors above, which outlive the table.
        const Bytes& record;
    };
    const Case cases[] = {
        {"current program",
         generator.makeCurrentProgramDump(blockOf(program)),
         392,
         {0x40},
         MessageKind::CurrentProgramDump,
         0,
         program},
        {"program 499",
         generator.makeProgramDump(499, blockOf(program)),
         394,
         {0x4C, 0x73, 0x03},
         MessageKind::ProgramDump,
         499,
         program},
        {"live sets", generator.makeLiveSetDump(blockOf(liveSet)), 155, {0x46}, MessageKind::LiveSetDump, 0, liveSet},
        {"current scale",
         generator.makeCurrentTuneScaleDump(blockOf(scale)),
         393,
         {0x44, 0x7F},
         MessageKind::TuneScaleDump,
         0x7F,
         scale},
        {"scale 3",
         generator.makeTuneScaleDump(3, blockOf(scale)),
         393,
         {0x44, 0x03},
         MessageKind::TuneScaleDump,
         3,
         scale},
        {"current octave",
         generator.makeCurrentTuneOctDump(blockOf(octave)),
         45,
         {0x45, 0x7F},
         MessageKind::TuneOctDump,
         0x7F,
         octave},
        {"octave 5",
         generator.makeTuneOctDump(5, blockOf(octave)),
         45,
         {0x45, 0x05},
         MessageKind::TuneOctDump,
         5,
         octave},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto bytes = bytesOf(c.message);
        ASSERT_EQ(bytes.size(), c.length);
        // Channel 5 gives channel byte 0x35; the rest of each case's header follows the family
        // bytes.
        Bytes expectedStart{0xF0, 0x42, 0x35, 0x00, 0x01, 0x4B};
        expectedStart.insert(expectedStart.end(), c.headerTail.begin(), c.headerTail.end());
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + (long) expectedStart.size()), expectedStart);
        EXPECT_EQ(bytes.back(), 0xF7);
        // Every byte between F0 and F7 must be below 0x80, whether packed or masked.
        for (std::size_t i = 1; i + 1 < bytes.size(); ++i)
            ASSERT_LT(bytes[i], 0x80) << "byte " << i;

        const auto information = analyzer.analyze(bytes.data(), bytes.size());
        EXPECT_EQ(information.kind, c.kind);
        // Current dumps carry 0x7F where a stored dump carries its number, and the analyzer
        // reports that byte as the number.
        EXPECT_EQ(information.number, c.number);
        EXPECT_EQ(bytesOf(information.payload), c.record);
    }
}

TEST(SysExGenerator, TuningDumpsClearBitSevenOfEveryValue)
{
    const SysExGenerator generator(0, family);
    const auto octave = blockOf(Bytes(SysExFormat::tuneOctRecordSize, 0xC1));
    const auto message = bytesOf(generator.makeTuneOctDump(1, octave));
    ASSERT_EQ(message.size(), 45u);
    // 0xC1 with bit 7 cleared is 0x41. The 36 values sit after the 8 header bytes (through
    // function 0x45 and number 1) and before F7.
    EXPECT_EQ(Bytes(message.begin() + 8, message.end() - 1), Bytes(36, 0x41));
}

TEST(SysExGenerator, UserUnitTravelsBehindItsLengthAndFourZeroBytes)
{
    const SysExGenerator generator(0, family);
    for (std::size_t size : {(std::size_t) 0, (std::size_t) 1, (std::size_t) 40000})
    {
        SCOPED_TRACE(size);
        const auto unit = patternBytes(size);
        const auto message = bytesOf(generator.makeUserUnitDump(SysExFormat::Module::oscillator, 17, blockOf(unit)));

        // The packed block is 8 bytes longer than the unit: its size in the first three bytes, low
        // byte first, then zeros. For 40000 (0x9C40) those bytes are 0x40, 0x9C, 0x00.
        const auto packedSize = SevenBitPacking::getPackedSize(size + 8);
        // Nine header bytes (through module 0x04 and slot 17 = 0x11) plus F7 add 10 to the packed
        // size. For an empty unit that is 10 + 10 = 20.
        ASSERT_EQ(message.size(), packedSize + 10);
        EXPECT_EQ(Bytes(message.begin(), message.begin() + 9),
                  (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x4B, 0x4A, 0x04, 0x11}));
        EXPECT_EQ(message.back(), 0xF7);

        const auto block = bytesOf(SevenBitPacking::unpack(message.data() + 9, packedSize, size + 8));
        Bytes expected{(uint8_t) (size & 0xFF), (uint8_t) ((size >> 8) & 0xFF), (uint8_t) (size >> 16), 0, 0, 0, 0, 0};
        expected.insert(expected.end(), unit.begin(), unit.end());
        EXPECT_EQ(block, expected);
    }
}

TEST(SysExGenerator, ARecordOfTheWrongSizeGivesNoMessage)
{
    const SysExGenerator generator(0, family);
    const std::function<juce::MemoryBlock(const juce::MemoryBlock&)> dumps[] = {
        [&](const juce::MemoryBlock& r) { return generator.makeCurrentProgramDump(r); },
        [&](const juce::MemoryBlock& r) { return generator.makeProgramDump(1, r); },
        [&](const juce::MemoryBlock& r) { return generator.makeLiveSetDump(r); },
        [&](const juce::MemoryBlock& r) { return generator.makeTuneScaleDump(1, r); },
        [&](const juce::MemoryBlock& r) { return generator.makeCurrentTuneOctDump(r); },
    };
    for (const auto& dump : dumps)
        EXPECT_EQ(dump(blockOf(patternBytes(35))).getSize(), 0u);
}
} // namespace
