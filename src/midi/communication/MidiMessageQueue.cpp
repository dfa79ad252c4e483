#include "midi/communication/MidiMessageQueue.h"

#include <chrono>

namespace midi
{
void MidiMessageQueue::push(const CQTVMidiMessage& message)
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        messages.push_back(message);
    }
    arrived.notify_one();
}

CQTVMidiMessage MidiMessageQueue::pop()
{
    std::lock_guard<std::mutex> guard(mutex);
    if (messages.empty())
        return {};
    auto oldest = std::move(messages.front());
    messages.pop_front();
    return oldest;
}

bool MidiMessageQueue::waitAndPop(CQTVMidiMessage& message, juce::uint32 timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !messages.empty(); }))
        return false;
    message = std::move(messages.front());
    messages.pop_front();
    return true;
}

std::size_t MidiMessageQueue::size() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return messages.size();
}
} // namespace midi
