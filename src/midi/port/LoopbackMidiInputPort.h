#pragma once

#include "midi/port/LoopbackMidiBus.h"
#include "midi/port/MidiInputPort.h"

namespace solmira::midi
{
/** An input opened on a loopback device: what the device sends reaches the receiver. */
class LoopbackMidiInputPort : public MidiInputPort
{
public:
    LoopbackMidiInputPort(std::shared_ptr<LoopbackMidiEndpoint::State> device, MidiBytesReceiver& receiver);

    /** Waits for a delivery in progress on another thread to end. */
    ~LoopbackMidiInputPort() override;

private:
    std::shared_ptr<LoopbackMidiEndpoint::State> device;
    std::shared_ptr<LoopbackInputLink> link;
};
} // namespace solmira::midi
