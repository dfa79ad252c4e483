#pragma once

#include "midi/port/JackServer.h"
#include "midi/port/MidiBackEnd.h"

namespace solmira::midi
{
/** JACK through RtMidi. Its ports are the JACK MIDI ports of the running server, less this
    program's own; without a server there are none, and no server is ever started.

    RtMidi's JACK output drops a message larger than its ring buffer: long messages go out in
    pieces of pieceBytes, paced by a JackCyclePacer. RtMidi's JACK input joins the pieces again.
    Opening returns once the new connection carries MIDI. */
class JackMidiBackEnd : public MidiBackEnd
{
public:
    static constexpr int pieceBytes = 1024;

    juce::String getServiceName() const override { return "jack"; }
    bool deliversOnItsOwnThread() const override { return true; }
    juce::StringArray getInputNames() override;
    juce::StringArray getOutputNames() override;
    std::unique_ptr<MidiInputPort> openInput(int index, MidiBytesReceiver& receiver) override;
    std::unique_ptr<MidiOutputPort> openOutput(int index) override;

private:
    JackServer server;
};
} // namespace solmira::midi
