/*
 * Wraps one output slot of the shared JACK client as a port: send splits a message into pieces the
 * client writes in order.
 */
#include "midi/port/JackMidiOutput.h"

#include <algorithm>

namespace solmira::midi
{
std::unique_ptr<JackMidiOutput> JackMidiOutput::open(std::shared_ptr<JackMidiClient> client,
                                                     const juce::String& shortName, const juce::String& destination)
{
    const auto slot = client->openOutput(shortName, destination);
    if (slot < 0)
        return nullptr;
    return std::unique_ptr<JackMidiOutput>(new JackMidiOutput(std::move(client), slot));
}

JackMidiOutput::JackMidiOutput(std::shared_ptr<JackMidiClient> jackClient, int portSlot)
    : client(std::move(jackClient))
    , slot(portSlot)
{
}

JackMidiOutput::~JackMidiOutput()
{
    client->closeOutput(slot);
}

bool JackMidiOutput::send(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return false;

    // The client allows only one sender per slot at a time; this lock also keeps the pieces of two
    // concurrent messages from interleaving.
    const std::lock_guard<std::mutex> guard(sendLock);
    // A 2500-byte message goes out as writes of 1024, 1024 and 452 bytes; the first failed write
    // returns false and the remaining pieces are not sent.
    for (int offset = 0; offset < count; offset += pieceBytes)
        if (!client->write(slot, bytes + offset, std::min(pieceBytes, count - offset)))
            return false;
    return true;
}

void JackMidiOutput::cancel()
{
    client->cancel(slot);
}
} // namespace solmira::midi
