#include "application/programlist/DropHoverGeometry.h"
#include "application/liveset/LiveSetDataDragItem.h"
#include "application/programlist/PresetDataDragItem.h"
#include "application/programlist/ProgramListDragItem.h"

#include <gtest/gtest.h>

namespace
{
// A list of 500 rows of 25 pixels under a 28-pixel header, 300 pixels high, scrolled by 60 pixels.
solmira::application::DropHoverGeometry listGeometry()
{
    solmira::application::DropHoverGeometry geometry;
    geometry.headerHeight = 28;
    geometry.rowHeight = 25;
    geometry.rowCount = 500;
    geometry.scrollOffset = 60;
    geometry.listBottom = 300;
    geometry.listHeight = 300;
    return geometry;
}

TEST(DropHoverGeometryTest, GapRowAndScrollRowsFollowThePointer)
{
    const struct
    {
        int y;
        int scrollOffset;
        int gap;
        int row;
        int scrollRows;
    } cases[] = {
        {28, 0, 0, 0, -10},       // top of the first row: scrolls up at full speed
        {35, 0, 0, 0, -4},        // 5 pixels above the inner edge of the upper band of 12
        {39, 0, 0, 0, -1},        // the band's inner edge
        {41, 0, 1, 0, 0},         // lower half of row 0: the gap after it
        {10, 0, 0, 0, -10},       // over the header
        {-1, 0, 0, -1, 0},        // above the list: another target's, not this list's
        {100, 60, 5, 5, 0},       // (12 + 60 + 72) / 25 and (60 + 72) / 25
        {287, 60, 13, 12, 0},     // just above the lower band
        {288, 60, 13, 12, 1},     // its inner edge
        {299, 60, 13, 13, 10},    // the last pixel
        {300, 60, -1, -1, 0},     // below the list: the pointer left it
        {290, 12240, 500, -1, 2}, // below the last row of a list scrolled past its end
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "y " << c.y << ", scrolled " << c.scrollOffset);
        auto geometry = listGeometry();
        geometry.scrollOffset = c.scrollOffset;
        EXPECT_EQ(geometry.insertionGap(c.y), c.gap);
        EXPECT_EQ(geometry.hoveredRow(c.y), c.row);
        EXPECT_EQ(geometry.autoScrollRows(c.y), c.scrollRows);
    }
}

TEST(DragItemTest, DescriptionsAreReadOnlyAsTheirOwnKind)
{
    const auto programs = solmira::application::ProgramListDragItem::describe({3, 4});
    EXPECT_EQ(solmira::application::ProgramListDragItem::rowsOf(programs), (std::vector<int>{3, 4}));
    EXPECT_FALSE(solmira::application::PresetDataDragItem::codesOf(programs));
    EXPECT_EQ(
        solmira::application::PresetDataDragItem::codesOf(solmira::application::PresetDataDragItem::describe({1025})),
        (std::vector<int>{1025}));
    EXPECT_EQ(solmira::application::PresetDataDragItem::presetIndexOf(1025), 1);
    EXPECT_EQ(solmira::application::PresetDataDragItem::programOf(1025), 1);

    const juce::var notDrags[] = {
        juce::var("ProgramListDragItem"),
        juce::Array<juce::var>{"ProgramListDragItem"},
        juce::Array<juce::var>{"ProgramListDragItem", 3},
        juce::Array<juce::var>{1, juce::Array<juce::var>{3}},
    };
    for (const auto& description : notDrags)
        EXPECT_FALSE(solmira::application::ProgramListDragItem::rowsOf(description))
            << juce::JSON::toString(description, true);

    const auto slot = solmira::application::LiveSetDataDragItem{2, 5}.describe();
    ASSERT_TRUE(solmira::application::LiveSetDataDragItem::of(slot));
    EXPECT_EQ(solmira::application::LiveSetDataDragItem::of(slot)->liveSet, 2);
    EXPECT_EQ(solmira::application::LiveSetDataDragItem::of(slot)->entry, 5);
    EXPECT_FALSE(solmira::application::LiveSetDataDragItem::of(juce::Array<juce::var>{"LiveSetDataDragItem", 2}));
    EXPECT_FALSE(solmira::application::LiveSetDataDragItem::of(juce::Array<juce::var>{"LiveSetDataDragItem", 2, "5"}));
    EXPECT_FALSE(solmira::application::LiveSetDataDragItem::of(programs));
}
} // namespace
