/*
 * Guards a deque of messages and an interrupted flag with one mutex; push and interrupt signal the
 * condition variable, and waitAndPop sleeps on it.
 */
#include "midi/communication/MidiMessageQueue.h"

#include <chrono>

namespace solmira::midi
{
void MidiMessageQueue::push(const RawMidiMessage& message)
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        messages.push_back(message);
    }
    // Notifying after the lock is released spares the woken thread from blocking straight away on
    // the mutex.
    arrived.notify_one();
}

RawMidiMessage MidiMessageQueue::pop()
{
    std::lock_guard<std::mutex> guard(mutex);
    if (messages.empty())
        return {};
    auto oldest = std::move(messages.front());
    messages.pop_front();
    return oldest;
}

bool MidiMessageQueue::waitAndPop(RawMidiMessage& message, juce::uint32 timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate covers spurious wake-ups; interrupted is checked again because messages may be
    // present too, and an interrupt wins over them.
    if (!arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [this] { return interrupted || !messages.empty(); }) ||
        interrupted)
        return false;
    message = std::move(messages.front());
    messages.pop_front();
    return true;
}

void MidiMessageQueue::interrupt()
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        interrupted = true;
    }
    // All waiters are woken, since more than one thread may be waiting.
    arrived.notify_all();
}

bool MidiMessageQueue::isInterrupted() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return interrupted;
}

std::size_t MidiMessageQueue::size() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return messages.size();
}
} // namespace solmira::midi
