/*
 * Checks where SavedWindowBounds::beside puts a 300 by 400 window next to a main window on a 1920
 * by 1080 screen: to its right, to its left, or pulled back onto the screen.
 */
#include "ui/window/SavedWindowBounds.h"

#include <gtest/gtest.h>

namespace
{
TEST(SavedWindowBoundsTest, ASecondWindowGoesBesideTheMainOneWhereTheScreenHasRoom)
{
    const juce::Rectangle<int> screen(0, 0, 1920, 1080);
    // Each case is traced from the numbers. Right: the main window ends at 1040, so x is 1040.
    // Left: the main window ends at 1840, and 1840 + 300 is past 1920, so x is 900 − 300 = 600.
    // Neither side: y 800 + 400 passes 1080, so y becomes 680.
    const struct
    {
        const char* where;
        juce::Rectangle<int> main;
        juce::Rectangle<int> expected;
    } cases[] = {
        {"room on the right", {100, 50, 940, 640}, {1040, 50, 300, 400}},
        {"room on the left only", {900, 50, 940, 640}, {600, 50, 300, 400}},
        {"no room: kept on screen", {0, 800, 1900, 640}, {0, 680, 300, 400}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(solmira::ui::SavedWindowBounds::beside(c.main, {300, 400}, screen), c.expected) << c.where;
}
} // namespace
