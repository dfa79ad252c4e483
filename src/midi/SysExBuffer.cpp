/*
 * Grows the message under assembly one byte at a time up to maxLength, and resets it between
 * messages.
 */
#include "midi/SysExBuffer.h"

namespace solmira::midi
{
bool SysExBuffer::append(std::uint8_t byte)
{
    if (bytes.size() >= maxLength)
        return false;
    bytes.push_back(byte);
    inSysEx = true;
    return true;
}

void SysExBuffer::clear() noexcept
{
    bytes.clear();
    inSysEx = false;
}
} // namespace solmira::midi
