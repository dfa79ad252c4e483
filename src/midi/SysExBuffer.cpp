#include "midi/SysExBuffer.h"

bool solmira::midi::SysExBuffer::append(std::uint8_t byte)
{
    if (bytes.size() >= maxLength)
        return false;
    bytes.push_back(byte);
    inSysEx = true;
    return true;
}

void solmira::midi::SysExBuffer::clear() noexcept
{
    bytes.clear();
    inSysEx = false;
}
