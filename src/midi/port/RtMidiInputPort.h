#pragma once

#include "midi/port/MidiBytesReceiver.h"
#include "midi/port/MidiInputPort.h"
#include "midi/port/RtMidiClient.h"

namespace solmira::midi
{
/** An input connected through RtMidi. RtMidi calls back with whole messages (a system-exclusive
    message concatenated from the service's pieces), every type enabled: system-exclusive, timing
    and active sensing. */
class RtMidiInputPort : public MidiInputPort
{
public:
    /** Connects to port portIndex of RtMidi's own list on api; nullptr when that fails. */
    static std::unique_ptr<RtMidiInputPort> open(RtMidi::Api api, unsigned int portIndex, MidiBytesReceiver& receiver);

    /** Closes the connection; RtMidi stops its thread before this returns. */
    ~RtMidiInputPort() override;

private:
    explicit RtMidiInputPort(MidiBytesReceiver& receiver);
    static void messageArrived(double, std::vector<unsigned char>* message, void* port);

    MidiBytesReceiver& receiver;
    std::atomic<bool> errorOccurred{false};
    std::unique_ptr<RtMidiIn> connection;
};
} // namespace solmira::midi
