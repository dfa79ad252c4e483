#pragma once

#include <semaphore.h>

namespace solmira::midi
{
/** A wake-up that a real-time thread may give: post() neither blocks, locks nor allocates (a
    counting semaphore), so JACK's process callback can wake a thread of ours. Every post wakes one
    wait, or the next one to come. */
class RealtimeSignal
{
public:
    RealtimeSignal();
    ~RealtimeSignal();

    /** Wakes one waiter, now or later. Any thread, the real-time one included. */
    void post() noexcept;

    /** Blocks until a post or until timeoutMs passed; true for a post. Any thread but a
        real-time one. */
    bool waitFor(int timeoutMs) noexcept;

    RealtimeSignal(const RealtimeSignal&) = delete;
    RealtimeSignal& operator=(const RealtimeSignal&) = delete;

private:
    sem_t semaphore;
};
} // namespace solmira::midi
