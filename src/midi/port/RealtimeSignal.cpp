/*
 * Wraps an unnamed process-private POSIX semaphore with an initial count of 0. post() raises the
 * count, and waitFor() takes one count or gives up at an absolute monotonic deadline.
 */
#include "midi/port/RealtimeSignal.h"

#include <cerrno>
#include <ctime>

namespace solmira::midi
{
namespace
{
constexpr long nanosecondsPerSecond = 1'000'000'000L;
constexpr long nanosecondsPerMillisecond = 1'000'000L;
} // namespace

RealtimeSignal::RealtimeSignal()
{
    sem_init(&semaphore, 0, 0);
}

RealtimeSignal::~RealtimeSignal()
{
    sem_destroy(&semaphore);
}

void RealtimeSignal::post() noexcept
{
    sem_post(&semaphore);
}

// The monotonic clock, so that a change of the wall clock neither shortens nor stretches a wait.
bool RealtimeSignal::waitFor(int timeoutMs) noexcept
{
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += timeoutMs / 1000;
    // Worked example: when the clock reads 0.8 s past a second and timeoutMs is 1500, tv_sec gains
    // 1 and tv_nsec reaches 1.3e9, which is carried into 1 more second and 0.3e9.
    deadline.tv_nsec += static_cast<long>(timeoutMs % 1000) * nanosecondsPerMillisecond;
    if (deadline.tv_nsec >= nanosecondsPerSecond)
    {
        ++deadline.tv_sec;
        deadline.tv_nsec -= nanosecondsPerSecond;
    }
    for (;;)
    {
        if (sem_clockwait(&semaphore, CLOCK_MONOTONIC, &deadline) == 0)
            return true;
        // A signal interrupts the wait with EINTR. The retry keeps the same absolute deadline, so
        // interruptions never lengthen the total wait.
        if (errno != EINTR)
            return false;
    }
}
} // namespace solmira::midi
