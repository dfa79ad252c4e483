#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <optional>

/** The device search that finds the instrument on an unknown port pair.

    The request carries an echo byte that the instrument sends back in its reply; the scanner puts
    the index of the output the request goes out of there, so the reply names that output.
*/
namespace solmira::midi::DeviceSearchMessage
{
/** The search request F0 42 50 00 ii F7, ii = echo & 0x7F. */
juce::MemoryBlock makeRequest(int echo);

/** The echo byte of a search reply from a device of the given family (and member, unless it is
    -1); nothing when the message is not such a reply. A reply is exactly 15 bytes, starts with
    F0 42 50 01 and carries the codes low 7 bits first. */
std::optional<int> findReplyEcho(const uint8_t* message, std::size_t length, int familyCode, int memberCode);
} // namespace solmira::midi::DeviceSearchMessage
