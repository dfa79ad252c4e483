#pragma once

#include "midi/port/MidiBackEnd.h"

namespace solmira::midi
{
/** The in-process back end: its ports are the LoopbackMidiEndpoint objects that exist, in the
    order they were created. Sending is synchronous: an output hands each message to the
    endpoint's receive function before send() returns.
*/
class LoopbackMidiBackEnd : public MidiBackEnd
{
public:
    juce::String getServiceName() const override { return "loopback"; }
    juce::StringArray getInputNames() override;
    juce::StringArray getOutputNames() override;
    std::unique_ptr<MidiInputPort> openInput(int index, MidiBytesReceiver& receiver) override;
    std::unique_ptr<MidiOutputPort> openOutput(int index) override;
};
} // namespace solmira::midi
