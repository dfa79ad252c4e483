/*
 * Collects the bytes of a system-exclusive message up to maxLength and tracks whether one is being
 * collected.
 */
#include "midi/CSysExBuffer.h"

bool CSysExBuffer::Append(std::uint8_t byte)
{
    // A full buffer refuses the byte and leaves inSysEx unchanged.
    if (bytes.size() >= maxLength)
        return false;
    bytes.push_back(byte);
    inSysEx = true;
    return true;
}

void CSysExBuffer::Clear() noexcept
{
    bytes.clear();
    inSysEx = false;
}
