/*
 * A lock-free ring in which push publishes each slot with a release store of written, and pop
 * reads that slot after an acquire load of it.
 */
#include "midi/live/NoteEventRing.h"

namespace solmira::midi
{
void NoteEventRing::push(std::uint16_t event) noexcept
{
    const auto index = written.load(std::memory_order_relaxed);
    // Counts wrap at 2^32, a multiple of the capacity of 512, so index % capacity stays continuous
    // across the wrap.
    events[index % capacity].store(event, std::memory_order_relaxed);
    written.store(index + 1, std::memory_order_release);
}

bool NoteEventRing::pop(std::uint16_t& event) noexcept
{
    const auto end = written.load(std::memory_order_acquire);
    auto next = read.load(std::memory_order_relaxed);
    if (end - next > capacity)
        next = end - capacity;
    if (next == end)
        return false;
    event = events[next % capacity].load(std::memory_order_relaxed);
    read.store(next + 1, std::memory_order_relaxed);
    return true;
}
} // namespace solmira::midi
