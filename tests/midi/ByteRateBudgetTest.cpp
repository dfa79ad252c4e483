/*
 * Checks ByteRateBudget as a buffer of fixed byte size that drains at a fixed rate. getDelay(n,
 * now) gives the wait before n more bytes fit, and take(n, now) adds them. The tests cover the
 * instant burst, the wait at the drain rate and the cap on credit earned while idle.
 */
#include "midi/port/ByteRateBudget.h"

#include <gtest/gtest.h>

namespace
{
using solmira::midi::ByteRateBudget;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(ByteRateBudgetTest, BurstGoesAtOnceAndTheRestAtTheDrainRate)
{
    // 1000 bytes of buffer draining at 1000 bytes a second: one byte a millisecond.
    const ByteRateBudget::Clock::time_point start{};
    ByteRateBudget budget(1000, 1000);

    for (int piece = 0; piece < 4; ++piece)
    {
        SCOPED_TRACE(piece);
        ASSERT_EQ(budget.getDelay(250, start), ByteRateBudget::Clock::duration::zero());
        budget.take(250, start);
    }
    EXPECT_EQ(budget.getDelay(250, start), milliseconds(250)) << "the buffer is full";
    EXPECT_EQ(budget.getDelay(1, start), milliseconds(1));
    // By 100 ms, 100 bytes have drained, so 250 bytes still need 150 ms.
    EXPECT_EQ(budget.getDelay(250, start + milliseconds(100)), milliseconds(150));
    EXPECT_EQ(budget.getDelay(250, start + milliseconds(250)), ByteRateBudget::Clock::duration::zero());

    budget.take(250, start + milliseconds(250));
    // At 250 ms, 250 bytes have drained and 250 were taken, so the buffer is full again and 1000
    // bytes wait a whole second.
    EXPECT_EQ(budget.getDelay(1000, start + milliseconds(250)), milliseconds(1000));
    EXPECT_EQ(budget.getDelay(1000, start + milliseconds(60'000)), ByteRateBudget::Clock::duration::zero())
        << "an idle destination has drained its whole buffer";
}

TEST(ByteRateBudgetTest, IdleTimeIsNotSavedUpBeyondTheBuffer)
{
    const ByteRateBudget::Clock::time_point start{};
    ByteRateBudget budget(100, 1000);
    budget.take(100, start + milliseconds(10'000));
    // Ten idle seconds earn no more than the 100-byte buffer, so filling it leaves a full 100 ms
    // wait. 25 ms later, 25 bytes have drained, so 50 bytes need 25 ms more.
    EXPECT_EQ(budget.getDelay(100, start + milliseconds(10'000)), milliseconds(100));
    EXPECT_EQ(budget.getDelay(50, start + milliseconds(10'025)), microseconds(25'000));
}
} // namespace
