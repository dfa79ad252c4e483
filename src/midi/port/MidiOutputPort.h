#pragma once

#include <cstdint>

namespace solmira::midi
{
/** An open MIDI output. Destroying it closes it. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;

    /** Sends count bytes, whole and in order: one short message, one complete system-exclusive
        message, or raw bytes. Safe on any thread; concurrent sends go out one after the other,
        never interleaved. Returns once the service has taken every byte, which for a large
        system-exclusive message may take the time the destination needs to take it; false when
        the service refused a byte or the port was cancelled. */
    virtual bool send(const std::uint8_t* bytes, int count) = 0;

    /** Makes a send in progress stop at its next piece and every later send fail. Safe on any
        thread; returns at once. */
    virtual void cancel() = 0;
};
} // namespace solmira::midi
