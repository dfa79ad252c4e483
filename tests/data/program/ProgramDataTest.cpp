/*
 * Pins the byte layout of a ProgramData record, which is always 336 bytes. It checks the full
 * initial record, the twelve-byte name field at offset 4, the tuning byte at 51 and the four like
 * bytes from 76. Other checks cover initialize, setRecord padding and cutting, and name reading
 * and writing. TuningList is checked as well: it gives each of 256 stored tuning values a distinct
 * name and maps them onto 35 tuning indices.
 */
#include "data/program/ProgramData.h"
#include "data/program/TuningList.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using solmira::data::ProgramData;
using solmira::data::TuningList;
using Layout = solmira::data::ProgramRecordLayout;
using solmira::test::bytesOfHex;

// Positions of the record table written out, so that a wrong layout constant fails these tests.
constexpr std::size_t recordSize = 336;
constexpr std::size_t nameOffset = 4; // bytes 4 to 15
constexpr std::size_t nameLength = 12;
constexpr std::size_t tuningOffset = 51;
constexpr std::size_t firstLikeOffset = 76; // bytes 76 to 79
constexpr std::size_t likeCount = 4;

// Returns the twelve raw name bytes, blanks included, so padding can be compared exactly.
std::string nameBytes(const ProgramData& program)
{
    const auto& record = program.getRecord();
    return {record.begin() + nameOffset, record.begin() + nameOffset + nameLength};
}

TEST(ProgramDataTest, NewProgramHoldsTheInitialRecordByteForByte)
{
    const auto expected = bytesOfHex("50 52 4F 47 49 6E 69 74 20 50 72 6F 67 72 61 6D"
                                     "02 00 02 00 40 FF 00 3C B0 04 00 00 FF 00 00 00"
                                     "00 00 00 FF FF 00 01 00 66 01 FF 01 FF 01 00 00"
                                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 FF"
                                     "01 FF 01 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                     "00 FF 00 FF 00 00 00 00 00 00 02 01 00 02 00 00"
                                     "02 00 02 02 01 00 02 00 00 01 00 00 00 00 01 00"
                                     "00 00 00 00 00 00 FF 03 00 00 00 00 FF 03 00 00"
                                     "00 02 00 00 00 00 00 00 00 02 FF 03 1E 00 00 00"
                                     "00 02 00 00 00 00 01 01 A8 02 00 02 02 1C 00 02"
                                     "02 64 FF 64 FF 64 FF 64 64 FF FF 64 FF 00 FF 00"
                                     "FF 00 FF 00 FF 00 FF 00 FF 00 00 00 00 00 00 00"
                                     "00 00 00 78 01 01 00 01 FF FF FF FF FF FF 00 FF"
                                     "00 FF 00 00 00 00 00 00 02 01 00 02 00 00 02 00"
                                     "02 02 01 00 02 00 00 01 00 00 00 00 01 00 00 00"
                                     "00 00 00 00 FF 03 00 00 00 00 FF 03 00 00 00 02"
                                     "00 00 00 00 00 00 00 02 FF 03 1E 00 00 00 00 02"
                                     "00 00 00 00 01 01 A8 02 00 02 02 1C 00 02 02 64"
                                     "FF 64 FF 64 FF 64 64 FF FF 64 FF 00 FF 00 FF 00"
                                     "FF 00 FF 00 FF 00 FF 00 00 00 00 00 00 00 00 00"
                                     "00 78 01 01 00 01 FF FF FF FF FF FF 50 52 45 44");
    // The table length is checked before the bytes are compared, so a missing row fails clearly.
    ASSERT_EQ(expected.size(), recordSize);
    ASSERT_EQ(Layout::recordSize, recordSize);

    const ProgramData program;
    EXPECT_EQ(std::vector<juce::uint8>(program.getRecord().begin(), program.getRecord().end()), expected);
    EXPECT_EQ(program.getName(), "Init Program");
    // A new program has no like mark and uses tuning index 0.
    EXPECT_EQ(ProgramData::likeText(program.getRecord()), "---");
    EXPECT_EQ(program.tuningIndex(), 0);
    EXPECT_TRUE(program.information.programmer.isEmpty());
    EXPECT_TRUE(program.information.comment.isEmpty());
}

TEST(ProgramDataTest, InitializeRestoresTheRecordButKeepsTheTexts)
{
    ProgramData program;
    // Four bytes stand in for a damaged record before initialize restores it.
    program.setRecord("junk", 4);
    program.information.programmer = "Ana";
    program.information.comment = "warm pad";

    program.initialize();

    EXPECT_EQ(program.getRecord(), Layout::initialRecord());
    EXPECT_EQ(program.information.programmer, "Ana");
    EXPECT_EQ(program.information.comment, "warm pad");
}

// Short names are padded with blanks and long names are cut at twelve bytes. "Café Organ" keeps
// its ten characters, with é stored as one "?", plus two blanks.
TEST(ProgramDataTest, NamesAreStoredAsTwelveBlankPaddedBytes)
{
    struct Case
    {
        const char* written;
        const char* stored;
    };
    const Case cases[] = {
        {"Bass", "Bass        "},
        {"", "            "},
        {"Exactly12chr", "Exactly12chr"},
        {"A twenty char name!!", "A twenty cha"},
        // One byte per character, so a name never ends early or splits a character.
        {"Caf\xc3\xa9 Organ", "Caf? Organ  "},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.written);
        ProgramData program;
        program.setName(juce::String::fromUTF8(c.written));
        EXPECT_EQ(nameBytes(program), c.stored);
        EXPECT_EQ(program.getName().toStdString(), c.stored);
        // Byte 16 belongs to the next field and must keep its initial value.
        EXPECT_EQ(program.getRecord()[nameOffset + nameLength], Layout::initialRecord()[nameOffset + nameLength])
            << "the byte after the name must not change";
    }
}

// Reading stops at the first zero byte or the first byte with its top bit set. Twelve bytes with
// neither are read in full.
TEST(ProgramDataTest, NameReadingStopsAtZeroOrTopBitBytes)
{
    struct Case
    {
        const char* label;
        std::vector<juce::uint8> nameField;
        const char* expected;
    };
    const Case cases[] = {
        {"all zero", std::vector<juce::uint8>(12, 0), ""},
        {"zero ends the name", {'A', 'B', 0, 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "AB"},
        {"top bit reads as zero", {'A', 'B', 0xC3, 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "AB"},
        {"twelve without a zero", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}, "ABCDEFGHIJKL"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto record = Layout::initialRecord();
        std::copy(c.nameField.begin(), c.nameField.end(), record.begin() + nameOffset);
        ProgramData program;
        program.copyRecord(record.data());
        EXPECT_EQ(program.getName().toStdString(), c.expected);
    }
}

// Source bytes start at 1, so zero filling can be told apart from copied bytes.
TEST(ProgramDataTest, SetRecordZeroFillsShortInputAndCutsLongInput)
{
    std::vector<juce::uint8> source(400);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<juce::uint8>(i + 1);

    ProgramData program;
    program.setRecord(source.data(), 10);
    for (std::size_t i = 0; i < recordSize; ++i)
        ASSERT_EQ(program.getRecord()[i], i < 10 ? source[i] : 0) << "byte " << i;

    // 400 bytes are cut to the first 336.
    program.setRecord(source.data(), source.size());
    EXPECT_TRUE(std::equal(program.getRecord().begin(), program.getRecord().end(), source.begin()));

    // Null with length 0 leaves every byte zero.
    program.setRecord(nullptr, 0);
    EXPECT_TRUE(std::all_of(program.getRecord().begin(), program.getRecord().end(), [](auto b) { return b == 0; }));
}

// Stored values 0 to 22 map to the same index. 128 to 133 map to 23 to 28, and 134 to 139 map to
// 29 to 34. Every other value maps to index 0 but keeps its own name, for example 23 is named
// "TUNE 24". The stored byte itself is kept unchanged.
TEST(ProgramDataTest, TuningByteMapsToTheThirtyFiveTuningIndices)
{
    struct Case
    {
        int stored;
        int index;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "Equal Temp"},     {13, 13, "Reverse"},      {20, 20, "HV001"},       {22, 22, "HV003"},
        {23, 0, "TUNE 24"},       {127, 0, "TUNE128"},      {128, 23, "UserScale1"}, {133, 28, "UserScale6"},
        {134, 29, "UserOctave1"}, {139, 34, "UserOctave6"}, {140, 0, "TUNE141"},     {255, 0, "TUNE256"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        ProgramData program;
        program.setTuningValue(c.stored);
        EXPECT_EQ(program.getRecord()[tuningOffset], c.stored);
        EXPECT_EQ(program.tuningValue(), c.stored);
        EXPECT_EQ(program.tuningIndex(), c.index);
        EXPECT_EQ(TuningList::name(c.stored).toStdString(), c.name);
    }

    // storedValueOf and indexOf round-trip for each of the 35 indices.
    for (int index = 0; index < TuningList::indexCount; ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(TuningList::indexOf(TuningList::storedValueOf(index)), index);
    }
    EXPECT_EQ(TuningList::storedValueOf(23), 128);
    EXPECT_EQ(TuningList::storedValueOf(34), 139);
}

// All 256 names are non-empty and distinct, and values outside 0 to 255 give an empty name.
TEST(ProgramDataTest, TuningListHasTwoHundredFiftySixDistinctNames)
{
    juce::StringArray names;
    for (int value = 0; value < TuningList::size; ++value)
        names.add(TuningList::name(value));
    EXPECT_EQ(names.indexOf(""), -1);
    names.removeDuplicates(false);
    EXPECT_EQ(names.size(), TuningList::size);

    EXPECT_EQ(names[5], "kirnberger");
    EXPECT_EQ(names[10], "Aelian");
    EXPECT_EQ(names[99], "TUNE100");
    EXPECT_TRUE(TuningList::name(-1).isEmpty());
    EXPECT_TRUE(TuningList::name(256).isEmpty());
}

// 0x40 in any one of bytes 76 to 79 shows "@". The same value in bytes 75 and 80 leaves "---".
TEST(ProgramDataTest, LikeMarkIsSetByAnyOfTheFourLikeBytes)
{
    for (std::size_t i = 0; i < likeCount; ++i)
    {
        SCOPED_TRACE(i);
        auto record = Layout::initialRecord();
        record[firstLikeOffset + i] = 0x40;
        EXPECT_EQ(ProgramData::likeText(record), "@");
    }
    auto record = Layout::initialRecord();
    record[firstLikeOffset - 1] = 0x40;
    record[firstLikeOffset + likeCount] = 0x40;
    EXPECT_EQ(ProgramData::likeText(record), "---") << "the bytes around the like bytes are no like bytes";
}
} // namespace
