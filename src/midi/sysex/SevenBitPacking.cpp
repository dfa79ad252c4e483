/*
 * Converts records between 8-bit bytes and the 7-bit form of system-exclusive data. Packing moves
 * each group's top bits into a leading byte, masking just clears bit 7, and the size functions
 * give the lengths both ways. Destination blocks are grown by the exact encoded size before bytes
 * are written into them.
 */
#include "midi/sysex/SevenBitPacking.h"

#include "midi/sysex/SysExFormat.h"

namespace solmira::midi::SevenBitPacking
{
namespace
{
constexpr std::size_t groupSize = 7;
constexpr uint8_t highBit = 0x80;
} // namespace

std::size_t getPackedSize(std::size_t unpackedSize) noexcept
{
    const auto remainder = unpackedSize % groupSize;
    // A full group takes eight bytes, and a partial group takes its bytes plus one: 128 = 18 * 7 +
    // 2 gives 144 + 3 = 147.
    return (unpackedSize / groupSize) * (groupSize + 1) + (remainder == 0 ? 0 : remainder + 1);
}

std::size_t getUnpackedSize(std::size_t packedSize) noexcept
{
    const auto remainder = packedSize % (groupSize + 1);
    // A remainder of 1 would be a leading byte with no data, so it counts as nothing: 147 gives
    // 126 + 2 = 128.
    return (packedSize / (groupSize + 1)) * groupSize + (remainder == 0 ? 0 : remainder - 1);
}

void appendPacked(juce::MemoryBlock& destination, const uint8_t* source, std::size_t size)
{
    auto offset = destination.getSize();
    // The new bytes are not initialised; every one is written below, each leading byte after its
    // group.
    destination.setSize(offset + getPackedSize(size), false);
    auto* out = static_cast<uint8_t*>(destination.getData()) + offset;

    for (std::size_t groupStart = 0; groupStart < size; groupStart += groupSize)
    {
        const auto count = std::min(groupSize, size - groupStart);
        uint8_t leading = 0;
        for (std::size_t k = 0; k < count; ++k)
        {
            const auto byte = source[groupStart + k];
            if ((byte & highBit) != 0)
                leading = (uint8_t) (leading | (1u << k));
            out[1 + k] = (uint8_t) (byte & SysExFormat::dataMask);
        }
        out[0] = leading;
        out += count + 1;
    }
}

void appendMasked(juce::MemoryBlock& destination, const uint8_t* source, std::size_t size)
{
    auto offset = destination.getSize();
    destination.setSize(offset + size, false);
    auto* out = static_cast<uint8_t*>(destination.getData()) + offset;
    for (std::size_t i = 0; i < size; ++i)
        out[i] = (uint8_t) (source[i] & SysExFormat::dataMask);
}

juce::MemoryBlock unpack(const uint8_t* packed, std::size_t packedSize, std::size_t unpackedSize)
{
    juce::MemoryBlock result(unpackedSize, false);
    auto* out = static_cast<uint8_t*>(result.getData());
    std::size_t written = 0;
    std::size_t position = 0;

    // A group needs its leading byte and at least one data byte. The inner loop also stops at the
    // end of the data, and setSize then trims the block to what was written.
    while (written < unpackedSize && position + 1 < packedSize)
    {
        const auto leading = packed[position++];
        for (std::size_t k = 0; k < groupSize && written < unpackedSize && position < packedSize; ++k)
        {
            const auto topBit = (leading >> k) & 1u;
            out[written++] = (uint8_t) ((topBit << 7) | packed[position++]);
        }
    }

    result.setSize(written);
    return result;
}
} // namespace solmira::midi::SevenBitPacking
