#include "data/tuning/TuningNoteText.h"

#include <gtest/gtest.h>

namespace
{
using x40718_data::TuningNoteText;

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
