/*
 * Translates between the live set block's raw bytes and LiveSetData. Both functions walk every
 * live set and entry in the same order and find each entry's two bytes with entryOffset. They
 * touch only those bytes, so the rest of the block passes through unchanged.
 */
#include "data/library/LiveSetBlockLayout.h"

namespace solmira::data::LiveSetBlockLayout
{
namespace
{
constexpr int bitsPerByte = 8;
constexpr int byteMask = 0xFF;

std::size_t entryOffset(int liveSet, int entry)
{
    // Live set 2, entry 3 gives 32 * 2 + 4 + 2 * 3 = 74, so that entry occupies bytes 74 and 75.
    return static_cast<std::size_t>(bytesPerLiveSet * liveSet + firstEntryOffset + bytesPerEntry * entry);
}
} // namespace

void readEntries(const juce::MemoryBlock& block, LiveSetData& liveSets)
{
    jassert(block.getSize() >= blockSize);
    for (int g = 0; g < LiveSetData::liveSetCount; ++g)
        for (int e = 0; e < LiveSetData::entriesPerLiveSet; ++e)
        {
            const auto offset = entryOffset(g, e);
            const int value = (juce::uint8) block[offset] | ((juce::uint8) block[offset + 1] << bitsPerByte);
            // The two bytes are read as unsigned with the low byte first, giving 0 to 65535, so
            // only values of 500 and above turn into emptyEntry; bytes F4 01 give 500.
            liveSets.setEntry(g, e, value >= 0 && value < LiveSetData::emptyEntry ? value : LiveSetData::emptyEntry);
        }
}

void writeEntries(const LiveSetData& liveSets, juce::MemoryBlock& block)
{
    jassert(block.getSize() >= blockSize);
    for (int g = 0; g < LiveSetData::liveSetCount; ++g)
        for (int e = 0; e < LiveSetData::entriesPerLiveSet; ++e)
        {
            const auto offset = entryOffset(g, e);
            const auto value = liveSets.entry(g, e);
            block[offset] = (char) (value & byteMask);
            block[offset + 1] = (char) ((value >> bitsPerByte) & byteMask);
        }
}
} // namespace solmira::data::LiveSetBlockLayout
