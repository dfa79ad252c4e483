/*
 * Checks that ProgramNumberList turns one-based program numbers and ranges, limited by a count,
 * into sorted zero-based slots with no duplicates, and that any bad part makes the whole list
 * invalid.
 */
#include "ProgramNumberList.h"

#include <gtest/gtest.h>

namespace
{
using solmira::cli::ProgramNumberList;

TEST(ProgramNumberListTest, OneBasedNumbersAndRangesBecomeAscendingZeroBasedSlotsOnce)
{
    const struct
    {
        const char* text;
        std::vector<int> slots;
    } cases[] = {{"1-10,25", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 24}},
                 {"25,3,3", {2, 24}},
                 {" 500 ", {499}},
                 {"4-6,5", {3, 4, 5}},
                 {"1-1", {0}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // 500 is the count, so " 500 " maps to slot 499 and "501" is refused.
        const ProgramNumberList list(c.text, 500);
        ASSERT_TRUE(list.isValid());
        EXPECT_EQ(list.getSlots(), c.slots);
    }
}

TEST(ProgramNumberListTest, NumbersOutsideOneToCountOrMalformedPartsRefuseTheWholeList)
{
    // Every refused text must also report no slots, even "2,x", whose first part would parse on
    // its own.
    for (const auto* text : {"", "0", "501", "10-1", "a", "1-", "-3", "1,,2", "2,x", "1.5", "+3", "99999999999"})
    {
        SCOPED_TRACE(text);
        const ProgramNumberList list(text, 500);
        EXPECT_FALSE(list.isValid());
        EXPECT_TRUE(list.getSlots().empty());
    }
}
} // namespace
