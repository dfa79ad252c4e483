/*
 * Connects the instrument emulator to a loopback endpoint. Messages arriving at the endpoint are
 * recorded per transfer and passed to the emulator's connection, whose answers go back out through
 * the endpoint. receive() joins incoming chunks into whole messages. When the message chosen by
 * beginTransfer() starts, it asks the calling thread to exit, which is how the soak cancels
 * mid-exchange. One mutex guards the recorded list, which is shared with the test thread.
 */
#include "SoakInstrument.h"

#include "midi/sysex/SysExFormat.h"

namespace solmira::test
{
SoakInstrument::SoakInstrument(const juce::String& name, int channel)
    : endpoint(name)
    , emulator(channel)
    , connection(emulator, [this](const std::uint8_t* bytes, int count) { endpoint.send(bytes, count); })
{
    endpoint.setReceiveFunction([this](const std::uint8_t* bytes, int count) { receive(bytes, count); });
}

SoakInstrument::~SoakInstrument()
{
    // The endpoint's callback points at this object, so it is cleared before the members are
    // destroyed.
    endpoint.setReceiveFunction({});
}

void SoakInstrument::beginTransfer(int cancelAtMessage)
{
    const std::lock_guard<std::mutex> guard(lock);
    received.clear();
    cancelAt = cancelAtMessage;
}

std::vector<SoakInstrument::Message> SoakInstrument::getReceived() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return received;
}

void SoakInstrument::receive(const std::uint8_t* bytes, int count)
{
    if (count <= 0)
        return;
    {
        const std::lock_guard<std::mutex> guard(lock);
        // A chunk that starts with F0 opens a new message. Any other chunk continues the last
        // message, or starts the first one if the list is empty.
        if (bytes[0] == midi::SysExFormat::startOfExclusive || received.empty())
            received.emplace_back();
        received.back().insert(received.back().end(), bytes, bytes + count);
        // After the push, the size is the number, from 1, of the message just begun, so a cancelAt
        // of 0 never matches.
        if (bytes[0] == midi::SysExFormat::startOfExclusive && (int) received.size() == cancelAt)
            if (auto* thread = juce::Thread::getCurrentThread())
                thread->signalThreadShouldExit();
    }
    // Passed on outside the lock, so the emulator's answer, sent back on this same thread, does
    // not run while the lock is held.
    connection.receive(bytes, count);
}
} // namespace solmira::test
