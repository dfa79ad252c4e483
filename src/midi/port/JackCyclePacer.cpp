#include "midi/port/JackCyclePacer.h"

#include <algorithm>
#include <chrono>

namespace solmira::midi
{
namespace
{
/** RtMidi stores each message in its ring behind a length word. */
constexpr int ringLengthWordBytes = static_cast<int>(sizeof(int));

/** Cycles to wait after the last write (or connection): the cycle in progress may have run
    RtMidi's process callback before it, the next may run it before ours; the one after that has
    certainly drained the ring (or uses the new connection). */
constexpr jack_nframes_t cyclesUntilDrained = 3;
} // namespace

std::unique_ptr<JackCyclePacer> JackCyclePacer::create(std::shared_ptr<JackQueryClient> clock)
{
    if (clock == nullptr)
        return nullptr;
    return std::unique_ptr<JackCyclePacer>(new JackCyclePacer(std::move(clock)));
}

JackCyclePacer::JackCyclePacer(std::shared_ptr<JackQueryClient> queryClient)
    : clock(std::move(queryClient))
    , client(clock->get())
{
}

bool JackCyclePacer::waitBeforeSending(int count)
{
    const int needed = count + ringLengthWordBytes;
    if (bytesSinceDrain > 0 && bytesSinceDrain + needed > cycleBudgetBytes)
    {
        if (!waitForCycles(cyclesUntilDrained, OnCancel::stop))
            return false;
        bytesSinceDrain = 0;
    }
    bytesSinceDrain += needed;
    const std::lock_guard<std::mutex> guard(lock);
    return !isCancelled;
}

bool JackCyclePacer::waitUntilConnectionsSettle()
{
    return waitForCycles(cyclesUntilDrained, OnCancel::stop);
}

// The process callback in flight when the port closed may still read the output's ring; the
// next one sees the port closed. Two cycle starts later neither runs.
void JackCyclePacer::waitUntilReleased()
{
    waitForCycles(2, OnCancel::goOn);
}

// The frame time of the latest cycle's start lives in the server's shared memory, which any
// thread may read; it advances by one period per cycle and stops when the server stops.
bool JackCyclePacer::waitForCycles(jack_nframes_t count, OnCancel onCancel)
{
    const auto period = std::max<jack_nframes_t>(1, jack_get_buffer_size(client));
    const auto rate = std::max<jack_nframes_t>(1, jack_get_sample_rate(client));
    const auto periodTime = std::chrono::microseconds(std::max<std::int64_t>(1, 1'000'000LL * period / rate));
    const auto start = jack_last_frame_time(client);
    auto lastProgress = std::chrono::steady_clock::now();
    auto lastFrame = start;

    std::unique_lock<std::mutex> guard(lock);
    while (onCancel == OnCancel::goOn || !isCancelled)
    {
        const auto frame = jack_last_frame_time(client);
        if (static_cast<jack_nframes_t>(frame - start) >= count * period)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (frame != lastFrame)
        {
            lastFrame = frame;
            lastProgress = now;
        }
        else if (now - lastProgress > std::chrono::milliseconds(stalledCycleMs))
            return false;
        cancelled.wait_for(guard, periodTime);
    }
    return false;
}

void JackCyclePacer::cancel()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        isCancelled = true;
    }
    cancelled.notify_all();
}
} // namespace solmira::midi
