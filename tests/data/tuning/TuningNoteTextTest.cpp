/*
 * Tests the text forms of tuning notes and cents. scaleNote names a MIDI note with a two-character
 * name and an octave starting at -1. octaveNote names an offset from -12 to 23 with a mark for the
 * octave below or above. The parse functions read typed text back and clamp it to the same ranges.
 */
#include "data/tuning/TuningNoteText.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::TuningNoteText;

TEST(TuningNoteTextTest, ScaleNotesNameTheOctaveFromMinusOneAndClampOutsideTheMidiRange)
{
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{60, "C 4"}, {0, "C -1"}, {127, "G 9"}, {61, "C#4"}, {-5, "C -1"}, {200, "G 9"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TuningNoteText::scaleNote(c.value), c.text);
    }
}

TEST(TuningNoteTextTest, OctaveNotesMarkOffsetsBelowAndAboveTheOctave)
{
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{0, "C  "},   {11, "B  "}, {13, "C#+"},  {-1, "B -"},
                 {-12, "C -"}, {23, "B +"}, {-40, "C -"}, {40, "B +"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TuningNoteText::octaveNote(c.value), c.text);
    }
}
} // namespace

TEST(TuningNoteTextTest, TypedNotesReadTheFirstLetterSharpAndOctave)
{
    struct Case
    {
        const char* text;
        bool scale;
        int value;
    } cases[] = {
        {"a#+", false, 22},  {"E#", false, 4},   {"c", false, 0},  {"B-", false, -1},
        {"C-+", false, -12}, {"g+-", false, 19}, {"x", false, 0},  {"", false, 0},
        {"c4", true, 60},    {"g9", true, 127},  {"c-1", true, 0}, {"c-2", true, 0},
        {"C#004", true, 61}, {"b", true, 23},    {"4", true, 0},   {"a99999999999", true, 127},
    };
    for (const auto& c : cases)
    {
        const auto value = c.scale ? TuningNoteText::parseScaleNote(c.text) : TuningNoteText::parseOctaveNote(c.text);
        EXPECT_EQ(value, c.value) << c.text;
    }
    // What is typed reads back as the text the box then shows.
    EXPECT_EQ(TuningNoteText::octaveNote(TuningNoteText::parseOctaveNote("a#+")), "A#+");
    EXPECT_EQ(TuningNoteText::octaveNote(TuningNoteText::parseOctaveNote("E#")), "E  ");
}

TEST(TuningNoteTextTest, TypedCentsKeepOnlyNumberCharactersAndStayInRange)
{
    // The 'e' in "1e9" is dropped, so it reads as 19, while "4,9" stops at 4. The result is
    // clamped to -50 to 49.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"+30", 30},  {"-7", -7}, {"4,9", 4},
                                                 {"abc", 0}, {"-80", -50}, {"75", 49}, {"1e9", 19}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TuningNoteText::parseCent(text), value) << text;
}
