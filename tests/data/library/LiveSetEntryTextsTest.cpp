/*
 * Checks the display texts of a live-set entry. An entry naming a program from 0 to 499 shows a
 * one-based three-digit number and the program name padded to twelve characters. Every other
 * value, including negatives and values beyond the integer range read from an XML document, shows
 * dashes.
 */
#include "data/library/LiveSetEntryTexts.h"
#include "data/library/LiveSetDataXmlReaderWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
using solmira::data::LibraryData;
using solmira::data::LiveSetEntryTexts;

TEST(LiveSetEntryTexts, AnEntryShowsItsProgramOrDashesWhenItPointsToNone)
{
    auto library = std::make_unique<LibraryData>();
    library->program(0).setName("First");
    library->program(12).setName("Twelfth");
    library->program(499).setName("Last");

    const struct
    {
        int value;
        const char* number;
        const char* name;
    } cases[] = {
        {0, "001", "First       "},   {12, "013", "Twelfth     "},
        {499, "500", "Last        "}, {500, "---", "------"},
        {501, "---", "------"},       {1000, "---", "------"},
        {65535, "---", "------"},     {std::numeric_limits<int>::max(), "---", "------"},
        {-1, "---", "------"},        {std::numeric_limits<int>::min(), "---", "------"},
    };
    // Value 0 shows "001" and 499 shows "500". "First" is padded with seven blanks to twelve
    // characters. programOf has a value exactly when the number is not dashes.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        library->liveSets().setEntry(3, 7, c.value);
        const auto texts = LiveSetEntryTexts::of(*library, 3, 7);
        EXPECT_EQ(texts.number, c.number);
        EXPECT_EQ(texts.name, c.name);
        EXPECT_EQ(LiveSetEntryTexts::programOf(c.value).has_value(), juce::String(c.number) != "---");
    }
}

// Numbers outside the int range in the document still load, but they point to no program. "00042"
// reads as 42 and shows as "043".
TEST(LiveSetEntryTexts, AnEntryBeyondTheIntegerRangeInADocumentPointsToNoProgram)
{
    auto library = std::make_unique<LibraryData>();
    ASSERT_TRUE(solmira::data::LiveSetDataXmlReaderWriter::readText(
        "<solmira_Liveset><Bank><Data>2147483648</Data><Data>-99999999999</Data><Data>00042</Data></Bank>"
        "</solmira_Liveset>",
        library->liveSets()));

    EXPECT_EQ(LiveSetEntryTexts::of(*library, 0, 0).number, "---");
    EXPECT_EQ(LiveSetEntryTexts::of(*library, 0, 1).number, "---");
    EXPECT_EQ(LiveSetEntryTexts::of(*library, 0, 2).number, "043");
}
} // namespace
