#include "midi/port/ByteRateBudget.h"

#include <algorithm>

namespace solmira::midi
{
ByteRateBudget::ByteRateBudget(int capacityBytes, int bytesPerSecond)
    : capacity(capacityBytes)
    , rate(bytesPerSecond)
{
}

ByteRateBudget::Clock::duration ByteRateBudget::getDelay(int count, Clock::time_point now) const
{
    // The buffer is empty at drainedAt; count bytes fit once at most capacity - count are left.
    const auto backlog = drainedAt - now;
    return std::max(Clock::duration::zero(), backlog - durationOf(capacity - count));
}

void ByteRateBudget::take(int count, Clock::time_point now)
{
    drainedAt = std::max(drainedAt, now) + durationOf(count);
}

ByteRateBudget::Clock::duration ByteRateBudget::durationOf(int count) const
{
    using namespace std::chrono;
    return duration_cast<Clock::duration>(nanoseconds(std::int64_t{count} * 1'000'000'000 / rate));
}
} // namespace solmira::midi
