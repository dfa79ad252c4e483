#pragma once

#include "midi/RawMidiMessage.h"

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace solmira::midi
{
/** A first-in first-out queue of message copies that one thread fills and another waits on.

    Every operation is safe on any thread. A waiting thread sleeps on a condition variable until a
    message arrives or its time-out passes; nothing polls.
*/
class MidiMessageQueue
{
public:
    MidiMessageQueue() = default;
    virtual ~MidiMessageQueue() = default;

    /** Appends a copy and wakes a waiting thread. */
    void push(const RawMidiMessage& message);

    /** Removes and returns the oldest message; an empty message when the queue is empty. */
    RawMidiMessage pop();

    /** Waits up to timeoutMs for a message and removes the oldest one into message.
        False, with message untouched, when none arrived in time or the queue is interrupted. */
    bool waitAndPop(RawMidiMessage& message, juce::uint32 timeoutMs);

    /** Ends the wait of waitAndPop() at once, and every later one before it begins. */
    void interrupt();

    bool isInterrupted() const;

    std::size_t size() const;

private:
    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::deque<RawMidiMessage> messages;
    bool interrupted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiMessageQueue)
};
} // namespace solmira::midi
