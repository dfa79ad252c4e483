/*
 * Copies the live set entries between a FavoriteData and the raw live set block, one live set and
 * one entry at a time, turning each entry into two bytes, low byte first, and back. Both
 * directions take their byte positions from entryOffset.
 */
#include "midi/transfer/LivesetBlockLayout.h"

namespace x40718_midi::LivesetBlockLayout
{
namespace
{
// Live set 1, entry 3 lies at 32 + 4 + 6 = 42, so its bytes are 42 and 43.
int entryOffset(int liveSet, int entry)
{
    return bytesPerLiveSet * liveSet + firstEntryOffset + bytesPerEntry * entry;
}
} // namespace

void readEntries(const juce::MemoryBlock& block, x40718_data::FavoriteData& liveSets)
{
    using x40718_data::FavoriteData;
    for (int g = 0; g < FavoriteData::liveSetCount; ++g)
        for (int e = 0; e < FavoriteData::entriesPerLiveSet; ++e)
        {
            const auto offset = (size_t) entryOffset(g, e);
            // Bytes 0x34 then 0x12 give 0x1234; each byte is cast to unsigned first, so a byte
            // above 0x7F adds no sign bits.
            const int value = (juce::uint8) block[offset] | ((juce::uint8) block[offset + 1] << 8);
            liveSets.setEntry(g, e, value >= 0 && value < FavoriteData::emptyEntry ? value : FavoriteData::emptyEntry);
        }
}

void writeEntries(const x40718_data::FavoriteData& liveSets, juce::MemoryBlock& block)
{
    using x40718_data::FavoriteData;
    for (int g = 0; g < FavoriteData::liveSetCount; ++g)
        for (int e = 0; e < FavoriteData::entriesPerLiveSet; ++e)
        {
            const auto offset = (size_t) entryOffset(g, e);
            const auto value = liveSets.entry(g, e);
            block[offset] = (char) (value & 0xFF);
            block[offset + 1] = (char) ((value >> 8) & 0xFF);
        }
}
} // namespace x40718_midi::LivesetBlockLayout
