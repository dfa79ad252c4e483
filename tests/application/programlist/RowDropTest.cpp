/*
 * Checks RowDrop::of, which turns a drop into copy targets mapping target rows to dragged rows or,
 * for a move, a new row order, in both cases with the rows where the dragged programs land. The
 * cases give both a gap and a hovered row, yet a copy follows only the hovered row and a move only
 * the gap.
 */
#include "application/programlist/RowDrop.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::DropMode;
using solmira::application::RowDrop;

TEST(RowDropTest, ACopyLandsFromTheHoveredRowAndAMoveAtTheGap)
{
    constexpr int rowCount = 6;
    const struct
    {
        const char* name;
        DropMode mode;
        std::vector<int> rows;
        int gap, hovered;
        std::map<int, int> copyTargets;
        std::vector<int> order, landed;
    } cases[] = {
        {"copy onto a row", DropMode::copy, {0, 1}, 5, 2, {{2, 0}, {3, 1}}, {}, {2, 3}},
        {"copy moved up to end at the last row",
         DropMode::copy,
         {0, 1, 2},
         -1,
         5,
         {{3, 0}, {4, 1}, {5, 2}},
         {},
         {3, 4, 5}},
        {"move to the gap", DropMode::move, {0}, 3, 4, {}, {1, 2, 0, 3, 4, 5}, {2}},
        {"move to the end", DropMode::move, {1, 3}, 6, -1, {}, {0, 2, 4, 5, 1, 3}, {4, 5}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Copying three rows onto row 5 of 6 would run past the end, so the block moves up to rows
        // 3 to 5; moving {1, 3} to gap 6 puts them last, at 4 and 5.
        const auto drop = RowDrop::of(c.mode, c.rows, rowCount, c.gap, c.hovered);
        ASSERT_TRUE(drop.has_value());
        EXPECT_EQ(drop->copyTargets, c.copyTargets);
        EXPECT_EQ(drop->order, c.order);
        EXPECT_EQ(drop->landedRows, c.landed);
    }
}

TEST(RowDropTest, ADropWithoutItsPlaceOrRowsDoesNothing)
{
    // of returns no value when the place its mode needs is -1 or nothing is dragged.
    EXPECT_FALSE(RowDrop::of(DropMode::copy, {0}, 6, 3, -1)) << "a copy needs a hovered row";
    EXPECT_FALSE(RowDrop::of(DropMode::move, {0}, 6, -1, 2)) << "a move needs a gap";
    EXPECT_FALSE(RowDrop::of(DropMode::copy, {}, 6, 3, 2)) << "nothing dragged";
}
} // namespace
