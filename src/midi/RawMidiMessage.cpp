#include "midi/RawMidiMessage.h"

#include "midi/MidiBytes.h"

solmira::midi::RawMidiMessage::RawMidiMessage(const std::uint8_t* bytes, int length)
{
    if (bytes != nullptr && length > 0)
        data.assign(bytes, bytes + length);
}

solmira::midi::RawMidiMessage::RawMidiMessage(std::vector<std::uint8_t> bytes)
    : data(std::move(bytes))
{
}

solmira::midi::RawMidiMessage::RawMidiMessage(std::initializer_list<std::uint8_t> bytes)
    : data(bytes)
{
}

bool solmira::midi::RawMidiMessage::isSysEx() const noexcept
{
    return !data.empty() && data.front() == solmira::midi::sysExStart;
}
