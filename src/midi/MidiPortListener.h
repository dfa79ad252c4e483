#pragma once

#include <cstdint>

namespace solmira::midi
{
class MidiPort;
class RawMidiMessage;

/** Receives what arrives on the input of a MidiPort port.

    Every hook runs on the port's receive thread (for ALSA and JACK input, the input's own delivery
    thread, never JACK's real-time one), one listener after the other in registration order,
    while the port's listener lock is held: a hook must return quickly, must not send, and must not
    wait for anything that needs that thread. A hook may add or remove listeners of the same port.
    Every default does nothing.
*/
class MidiPortListener
{
public:
    virtual ~MidiPortListener() = default;

    /** A short message arrived, including a real-time byte (such as the timing clock 0xF8) that
        arrived inside a system-exclusive message. */
    virtual void shortMessageReceived(MidiPort& port, const RawMidiMessage& message);

    /** A complete system-exclusive message arrived, from its 0xF0 to its 0xF7. */
    virtual void sysExMessageReceived(MidiPort& port, const RawMidiMessage& message);

    /** bytesConsumed bytes of the received chunk that starts at chunk belong to a system-exclusive
        message: either up to and including its 0xF7 (raised just before sysExMessageReceived), or the
        whole chunk when the message goes on in the next one. */
    virtual void sysExProgress(MidiPort& port, int bytesConsumed, const std::uint8_t* chunk);
};
} // namespace solmira::midi
