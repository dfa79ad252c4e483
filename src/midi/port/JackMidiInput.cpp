/*
 * Wraps one input slot of the shared JACK client as a port; holding the client's shared pointer
 * keeps that client open at least as long as this port.
 */
#include "midi/port/JackMidiInput.h"

namespace solmira::midi
{
std::unique_ptr<JackMidiInput> JackMidiInput::open(std::shared_ptr<JackMidiClient> client,
                                                   const juce::String& shortName, const juce::String& source,
                                                   MidiBytesReceiver& receiver)
{
    const auto slot = client->openInput(shortName, source, receiver);
    if (slot < 0)
        return nullptr;
    // The constructor is private, so std::make_unique cannot reach it and the pointer is built
    // with new here.
    return std::unique_ptr<JackMidiInput>(new JackMidiInput(std::move(client), slot));
}

JackMidiInput::JackMidiInput(std::shared_ptr<JackMidiClient> jackClient, int portSlot)
    : client(std::move(jackClient))
    , slot(portSlot)
{
}

JackMidiInput::~JackMidiInput()
{
    client->closeInput(slot);
}
} // namespace solmira::midi
