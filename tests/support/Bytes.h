#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <vector>

namespace solmira::test
{
using Bytes = std::vector<uint8_t>;

/** The bytes of a block, for comparisons that print the differing bytes. */
inline Bytes bytesOf(const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*>(block.getData());
    return Bytes(data, data + block.getSize());
}

/** The bytes of a fixed-size record (a program, a tuning, a unit header). */
template <std::size_t size> Bytes bytesOf(const std::array<uint8_t, size>& record)
{
    return Bytes(record.begin(), record.end());
}

inline juce::MemoryBlock blockOf(const Bytes& bytes)
{
    return {bytes.data(), bytes.size()};
}

template <std::size_t size> juce::MemoryBlock blockOf(const std::array<uint8_t, size>& record)
{
    return {record.data(), record.size()};
}

/** The bytes of hex digit pairs such as "F0 42 50"; anything but hex digits is ignored, so that spaces
    can group the fields of a layout. */
inline Bytes bytesOfHex(const char* hex)
{
    juce::MemoryBlock block;
    block.loadFromHexString(hex);
    return bytesOf(block);
}

/** size bytes of a fixed pattern that sets bit 7 in about half of them; mask 0x7F keeps them 7-bit. */
inline Bytes patternBytes(std::size_t size, uint8_t mask = 0xFF)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = (uint8_t) ((i * 151 + 7) & mask);
    return bytes;
}
} // namespace solmira::test
