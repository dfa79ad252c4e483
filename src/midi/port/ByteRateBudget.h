#pragma once

#include <chrono>

namespace solmira::midi
{
/** Models a destination buffer that holds capacity bytes and drains at bytesPerSecond: it tells
    how long a sender must wait so that the bytes it hands over never overflow that buffer.
    Time is passed in, never read. */
class ByteRateBudget
{
public:
    using Clock = std::chrono::steady_clock;

    ByteRateBudget(int capacityBytes, int bytesPerSecond);

    /** How long after now count more bytes fit into the buffer; zero when they fit now.
        count must not exceed the capacity. */
    Clock::duration getDelay(int count, Clock::time_point now) const;

    /** Records that count bytes were handed over at now. */
    void take(int count, Clock::time_point now);

private:
    Clock::duration durationOf(int count) const;

    const int capacity;
    const int rate;
    Clock::time_point drainedAt{};
};
} // namespace solmira::midi
