#pragma once

#include <cstdint>

namespace solmira::midi
{
/** The byte values and message lengths of the MIDI wire format that the port layer relies on. */
constexpr std::uint8_t sysExStart = 0xF0;
constexpr std::uint8_t sysExEnd = 0xF7;
/** The first system real-time byte (0xF8, timing clock); 0xF8 to 0xFF may appear anywhere, even
    inside a system-exclusive message. */
constexpr std::uint8_t firstRealTime = 0xF8;

constexpr bool isStatusByte(std::uint8_t byte) noexcept
{
    return byte >= 0x80;
}

constexpr bool isRealTime(std::uint8_t byte) noexcept
{
    return byte >= firstRealTime;
}

/** The length of the message that begins with this status byte: 2 for program change, channel
    pressure (0xC0-0xDF), time code quarter frame (0xF1) and song select (0xF3); 1 for 0xF6-0xFF;
    3 for every other status. */
constexpr int shortMessageLength(std::uint8_t status) noexcept
{
    if ((status >= 0xC0 && status <= 0xDF) || status == 0xF1 || status == 0xF3)
        return 2;
    if (status >= 0xF6)
        return 1;
    return 3;
}
} // namespace solmira::midi
