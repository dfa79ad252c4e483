/*
 * Exercises the program parameter table and its display formats. A ParameterId of (section,
 * number) resolves through ProgramParameterTable to a row, and the row's byte sits at the section
 * base plus the row offset. ProgramData::parameterValue reads that byte, signed where the row is
 * signed, and parameterText renders it through the row's display format. Further tests check that
 * ids outside the tables find nothing and read 0 with empty text, that packed ids keep the section
 * in the low half, and that formats the program list never uses still render.
 */
#include "data/program/ParameterDisplayFormat.h"
#include "data/program/ProgramData.h"
#include "data/program/ProgramParameterTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using solmira::data::ParameterDescriptor;
using solmira::data::ParameterDisplayFormat;
using solmira::data::ParameterId;
using solmira::data::ProgramData;
using solmira::data::ProgramParameterTable;
using Layout = solmira::data::ProgramRecordLayout;

TEST(ProgramParameterTest, ReadsAndTextsOfSingleParameters)
{
    struct Case
    {
        const char* label;
        ParameterId id;
        // Pairs of record offset and byte value, written into an initial record before the read.
        std::vector<std::pair<std::size_t, juce::uint8>> bytes; // record offset, value
        int value;
        const char* text;
    };
    // Section bases are 80 and 206, so row 10 of section 1 reads byte 80 + 10 = 90 and of section
    // 2 reads 206 + 10 = 216. The extra bytes set at 84 and 210 show that a neighbouring byte is
    // not read. 0xFE reads as -2 on a signed row.
    const Case cases[] = {
        {"category", {0, 25}, {{29, 4}}, 4, "KEY/BELL"},
        {"category above its range shows the last entry", {0, 25}, {{29, 12}}, 12, "SFX"},
        {"timbre type", {0, 19}, {{19, 2}}, 2, "SPLIT"},
        {"main VCO1 wave is byte 90", {1, 4}, {{84, 1}, {90, 2}}, 2, "SAW"},
        {"sub VCO1 wave is byte 216", {2, 4}, {{210, 2}, {216, 1}}, 1, "TRI"},
        {"main VCO2 wave", {1, 10}, {{99, 0}}, 0, "SQR"},
        {"sub multi type", {2, 17}, {{235, 1}}, 1, "VPM"},
        {"octave is signed", {0, 16}, {{16, 0xFE}}, -2, "-02"},
        {"octave with sign", {0, 16}, {{16, 2}}, 2, "+02"},
        {"program level", {0, 33}, {{40, 0x66}}, 102, "+102"},
        {"split key note name", {0, 22}, {{23, 60}}, 60, "C 4"},
        {"lowest note", {0, 22}, {{23, 0}}, 0, "C -1"},
        {"sharp note", {0, 22}, {{23, 49}}, 49, "C#3"},
        {"two-byte row reads its first byte", {0, 23}, {{24, 0x0B}, {25, 0xB8}}, 11, "0300"},
        {"signed two-byte row", {1, 1}, {{82, 0x80}, {83, 0x7F}}, -128, "-128"},
        {"tuning list entry", {0, 49}, {{51, 23}}, 23, "TUNE 24"},
        {"user scale tuning", {0, 49}, {{51, 128}}, 128, "UserScale1"},
        {"tuning above the row's range", {0, 49}, {{51, 200}}, 200, "UserOctave6"},
        {"like mark", {0, 47}, {{78, 7}}, 7, "@"},
        {"name character", {0, 4}, {{4, 'Z'}}, 'Z', "Z"},
        {"switch", {0, 17}, {{17, 1}}, 1, "On"},
        {"assign target", {1, 47}, {{157, 33}}, 33, "GATE TIME"},
        {"drive", {2, 30}, {{256, 2}}, 2, "100%"},
        {"two-digit number", {0, 42}, {{73, 2}}, 2, "02"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each case starts from the initial record, so bytes not listed keep their initial values.
        auto record = Layout::initialRecord();
        for (const auto& [offset, byte] : c.bytes)
            record[offset] = byte;
        EXPECT_EQ(ProgramData::parameterValue(record, c.id), c.value);
        EXPECT_EQ(ProgramData::parameterText(record, c.id).toStdString(), c.text);
    }
}

TEST(ProgramParameterTest, LookupsOutsideTheTablesFindNothing)
{
    // Sections 3, 5, 6 and -1 lie beyond the table, and numbers 50, 63 and -1 lie past their
    // section's rows.
    const ParameterId ids[] = {{3, 0}, {5, 0}, {6, 0}, {-1, 0}, {0, 50}, {1, 63}, {2, -1}};
    auto record = Layout::initialRecord();
    // Every byte is 0x55, so a returned 0 cannot come from the record itself.
    record.fill(0x55);

    for (const auto id : ids)
    {
        SCOPED_TRACE(testing::Message() << "(" << id.getSection() << ", " << id.getNumber() << ")");
        ParameterDescriptor descriptor;
        // The name is preset so the test can see that a failed lookup leaves the output descriptor
        // alone.
        descriptor.name = "untouched";
        EXPECT_FALSE(ProgramData::findParameter(id, descriptor));
        EXPECT_STREQ(descriptor.name, "untouched");
        EXPECT_EQ(ProgramData::parameterValue(record, id), 0);
        EXPECT_TRUE(ProgramData::parameterText(record, id).isEmpty());
    }

    ParameterDescriptor descriptor;
    // Number 62 is found in section 2, unlike 63 in section 1, so the sections differ in row
    // count.
    ASSERT_TRUE(ProgramData::findParameter({2, 62}, descriptor));
    EXPECT_STREQ(descriptor.name, "USER para6");
}

TEST(ProgramParameterTest, EveryRowReadsTheByteAtItsSectionBasePlusOffset)
{
    for (int sectionIndex = 0; sectionIndex < ProgramParameterTable::sectionCount; ++sectionIndex)
    {
        const auto* section = ProgramParameterTable::findSection(sectionIndex);
        ASSERT_NE(section, nullptr);
        for (int number = 0; number < section->rowCount; ++number)
        {
            SCOPED_TRACE(testing::Message() << "(" << sectionIndex << ", " << number << ")");
            const auto& row = section->rows[number];
            // Every row must fit inside its section and cover whole bytes starting at bit 0.
            ASSERT_LE(row.offset + row.byteCount, section->size);
            ASSERT_EQ(row.startBit, 0);
            ASSERT_EQ(row.bitWidth, 8);

            // 0x7F is positive whether the row is read signed or unsigned, so the value matches
            // for every row.
            Layout::Record record{};
            record[section->base + row.offset] = 0x7F;
            EXPECT_EQ(ProgramData::parameterValue(record, {sectionIndex, number}), 0x7F);
        }
    }
    EXPECT_EQ(ProgramParameterTable::findSection(1)->base, 80u);
    EXPECT_EQ(ProgramParameterTable::findSection(2)->base, 206u);
}

TEST(ProgramParameterTest, PackedIdsKeepSectionLowAndNumberHigh)
{
    struct Case
    {
        juce::int32 packed;
        int section;
        int number;
    };
    // The section is the low 16 bits and the number the high 16 bits, each signed. For example,
    // 0x190000 has a high half of 0x19 = 25, giving (0, 25), and 0xffff0002 gives section 2 with
    // number -1.
    const Case cases[] = {
        {0x190000, 0, 25}, {0x2d0000, 0, 45},   {0x040001, 1, 4},
        {0x110001, 1, 17}, {0x0000ffff, -1, 0}, {static_cast<juce::int32>(0xffff0002u), 2, -1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.packed);
        const auto id = ParameterId::fromPacked(c.packed);
        EXPECT_EQ(id.getSection(), c.section);
        EXPECT_EQ(id.getNumber(), c.number);
        EXPECT_EQ(ParameterId(c.section, c.number).packed(), c.packed);
    }
    // category is (0, 25), so it packs to 0x190000.
    EXPECT_EQ(ProgramParameterTable::category.packed(), 0x190000);
    EXPECT_EQ(ProgramParameterTable::vco1Wave.packed(), 0x040001);
}

TEST(ProgramParameterTest, DisplayFormatsNotShownByTheProgramList)
{
    struct Case
    {
        int format;
        int minimum;
        int maximum;
        int value;
        const char* text;
    };
    // Formats 40 and -1 have no rendering and give empty text. Format 18 shows the value one-based
    // and capped, so 0 gives "001" and 200 gives "128" with a maximum of 127.
    const Case cases[] = {
        {0, 0, 127, 5, ""},           {40, 0, 127, 5, ""},         {-1, 0, 127, 5, ""},      {3, 0, 999, 7, "007"},
        {6, 0, 32767, 42, "00042"},   {8, 0, 9, 7, "7"},           {11, -64, 63, -5, "-05"}, {15, -512, 511, 5, "+005"},
        {18, 0, 127, 0, "001"},       {18, 0, 127, 200, "128"},    {20, 0, 1, 1, "Enable"},  {25, 0, 20, 0, "Global"},
        {25, 0, 20, 7, "07"},         {25, 0, 20, 17, ""},         {26, 0, 127, 127, "G 9"}, {26, 0, 127, 12, "C 0"},
        {35, 0, 3, 3, "CHORD"},       {21, 1, 9, 1, "POLY SYNTH"}, {28, 0, 3, -4, "2'"},     {37, 0, 40, 34, ""},
        {38, 0, 255, 255, "TUNE256"}, {39, 0, 1, 0, "Off"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", value " << c.value);
        // Only format, minimum and maximum are set; every other descriptor field keeps its
        // default.
        ParameterDescriptor row;
        row.format = c.format;
        row.minimum = static_cast<juce::int16>(c.minimum);
        row.maximum = static_cast<juce::int16>(c.maximum);
        EXPECT_EQ(ParameterDisplayFormat::text(row, c.value).toStdString(), c.text);
    }
}
} // namespace
