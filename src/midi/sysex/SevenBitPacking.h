#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

/** The 7-bit packing of records in system-exclusive messages.

    A block of 8-bit bytes travels in groups of up to seven bytes; each group is preceded by one
    byte whose bit k is bit 7 of the group's k-th byte, and the group's bytes follow with bit 7
    cleared. So 336 bytes pack into 384, 128 into 147 and 32 into 37.
*/
namespace solmira::midi::SevenBitPacking
{
/** The packed length of n bytes: (n / 7) * 8, plus (n % 7) + 1 when n % 7 is not 0. */
std::size_t getPackedSize(std::size_t unpackedSize) noexcept;

/** The number of bytes that packed data of packedSize bytes holds: the inverse of getPackedSize. */
std::size_t getUnpackedSize(std::size_t packedSize) noexcept;

/** Appends the packed form of the bytes to destination. */
void appendPacked(juce::MemoryBlock& destination, const uint8_t* source, std::size_t size);

/** Appends the bytes to destination one to one with bit 7 cleared. */
void appendMasked(juce::MemoryBlock& destination, const uint8_t* source, std::size_t size);

/** Unpacks up to unpackedSize bytes from packed data of packedSize bytes. The result is shorter
    only when the packed data runs out first. */
juce::MemoryBlock unpack(const uint8_t* packed, std::size_t packedSize, std::size_t unpackedSize);
} // namespace solmira::midi::SevenBitPacking
