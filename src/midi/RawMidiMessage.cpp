/*
 * Builds a message's byte vector from a pointer and length, a moved vector or a brace list, and
 * tells a system-exclusive message by its first byte.
 */
#include "midi/RawMidiMessage.h"

#include "midi/MidiBytes.h"

namespace solmira::midi
{
RawMidiMessage::RawMidiMessage(const std::uint8_t* bytes, int length)
{
    // A null pointer, or a length of zero or less, leaves the message empty.
    if (bytes != nullptr && length > 0)
        data.assign(bytes, bytes + length);
}

RawMidiMessage::RawMidiMessage(std::vector<std::uint8_t> bytes)
    : data(std::move(bytes))
{
}

RawMidiMessage::RawMidiMessage(std::initializer_list<std::uint8_t> bytes)
    : data(bytes)
{
}

bool RawMidiMessage::isSysEx() const noexcept
{
    // An empty message is never system-exclusive.
    return !data.empty() && data.front() == sysExStart;
}
} // namespace solmira::midi
