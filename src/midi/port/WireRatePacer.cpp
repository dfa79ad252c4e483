/*
 * Holds each wait until the byte budget has room. A cancel sets the flag under the lock and wakes
 * the waiter through the condition variable.
 */
#include "midi/port/WireRatePacer.h"

namespace solmira::midi
{
WireRatePacer::WireRatePacer()
    : budget(burstBytes, wireBytesPerSecond)
{
}

bool WireRatePacer::waitBeforeSending(int count)
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;)
    {
        if (isCancelled)
            return false;
        const auto now = ByteRateBudget::Clock::now();
        // Asked again after every wake-up, with a fresh time, because a wake-up can come from a
        // timeout, from cancel() or spuriously.
        const auto delay = budget.getDelay(count, now);
        if (delay == ByteRateBudget::Clock::duration::zero())
        {
            // Bytes are counted against the budget only once they may go out.
            budget.take(count, now);
            return true;
        }
        cancelled.wait_for(guard, delay);
    }
}

void WireRatePacer::cancel()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        isCancelled = true;
    }
    cancelled.notify_all();
}
} // namespace solmira::midi
