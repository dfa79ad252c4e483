#pragma once

#include "data/library/LiveSetData.h"

#include <juce_core/juce_core.h>

#include <cstddef>

namespace solmira::data
{
/** Where the live set entries sit in the instrument's 128-byte live set block, the record of the
    live set dump: 32 bytes per live set, live set 0 first; entry e of live set g is a little-endian
    16-bit value at 32 * g + 4 + 2 * e. The other bytes of the block belong to the instrument and
    are kept. The librarian's transfers and the instrument emulator both read and write it here. */
namespace LiveSetBlockLayout
{
inline constexpr int bytesPerLiveSet = 32;
inline constexpr int firstEntryOffset = 4;
inline constexpr int bytesPerEntry = 2;
inline constexpr std::size_t blockSize = LiveSetData::liveSetCount * bytesPerLiveSet;

/** Reads the 32 entries of block, which holds at least blockSize bytes, into liveSets; a value
    that names no program becomes empty. */
void readEntries(const juce::MemoryBlock& block, LiveSetData& liveSets);

/** Writes the 32 entries of liveSets into block, which holds at least blockSize bytes. */
void writeEntries(const LiveSetData& liveSets, juce::MemoryBlock& block);
} // namespace LiveSetBlockLayout
} // namespace solmira::data
