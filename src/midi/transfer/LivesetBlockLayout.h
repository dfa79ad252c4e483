#pragma once

#include "data/library/FavoriteData.h"

#include <juce_core/juce_core.h>

namespace x40718_midi
{
/** Where the live set entries sit in the instrument's 128-byte live set block: 32 bytes per live
    set, live set 0 first; entry e of live set g is a little-endian 16-bit value at
    32 * g + 4 + 2 * e. The other bytes of the block belong to the instrument and are kept. */
namespace LivesetBlockLayout
{
inline constexpr int bytesPerLiveSet = 32;
inline constexpr int firstEntryOffset = 4;
inline constexpr int bytesPerEntry = 2;

/** Reads the 32 entries of block into liveSets; a value that names no program becomes empty. */
void readEntries(const juce::MemoryBlock& block, x40718_data::FavoriteData& liveSets);

/** Writes the 32 entries of liveSets into block, which holds at least 128 bytes. */
void writeEntries(const x40718_data::FavoriteData& liveSets, juce::MemoryBlock& block);
} // namespace LivesetBlockLayout
} // namespace x40718_midi
