#pragma once

#include "midi/port/JackMidiClient.h"
#include "midi/port/MidiInputPort.h"

namespace solmira::midi
{
/** An input port of the process's JACK client. Its receiver is called on the client's delivery
    thread, with the bytes of one JACK event at a time (a piece of a long system-exclusive message
    is an event of its own). */
class JackMidiInput : public MidiInputPort
{
public:
    /** Registers the port shortName on client and connects source to it unless source is empty;
        nullptr when that fails. The receiver must outlive the port. */
    static std::unique_ptr<JackMidiInput> open(std::shared_ptr<JackMidiClient> client, const juce::String& shortName,
                                               const juce::String& source, MidiBytesReceiver& receiver);

    /** Unregisters the port; the receiver is not called again once this returns. */
    ~JackMidiInput() override;

    JackMidiInput(const JackMidiInput&) = delete;
    JackMidiInput& operator=(const JackMidiInput&) = delete;

private:
    JackMidiInput(std::shared_ptr<JackMidiClient> client, int slot);

    const std::shared_ptr<JackMidiClient> client;
    const int slot;
};
} // namespace solmira::midi
