/*
 * Holds the bytes of one MIDI message, copied from a pointer and length, from a vector or from a
 * list.
 */
#include "midi/CQTVMidiMessage.h"

#include "midi/MidiBytes.h"

CQTVMidiMessage::CQTVMidiMessage(const std::uint8_t* bytes, int length)
{
    // A null pointer or a length of zero or less leaves the message empty, which IsSysEx() reports
    // as false.
    if (bytes != nullptr && length > 0)
        data.assign(bytes, bytes + length);
}

CQTVMidiMessage::CQTVMidiMessage(std::vector<std::uint8_t> bytes)
    : data(std::move(bytes))
{
}

CQTVMidiMessage::CQTVMidiMessage(std::initializer_list<std::uint8_t> bytes)
    : data(bytes)
{
}

bool CQTVMidiMessage::IsSysEx() const noexcept
{
    return !data.empty() && data.front() == midi::sysExStart;
}
