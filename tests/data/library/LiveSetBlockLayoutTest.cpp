/*
 * Checks how LiveSetBlockLayout maps live-set entries to 16-bit little-endian values in a 128-byte
 * block. readEntries keeps values up to 500 and reads anything larger as 500. writeEntries writes
 * only the entry bytes.
 */
#include "data/library/LiveSetBlockLayout.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::LiveSetData;

// An entry's offset is 4 + 32 × set + 2 × entry. For example, (2,3) gives 4 + 64 + 6 = 74, and
// (3,7) gives 114.
TEST(LiveSetBlockLayoutTest, EntriesSitAtTheirOffsetsAndOnlyProgramNumbersAreKept)
{
    const struct
    {
        int liveSet;
        int entry;
        int offset;
        int stored;
        int read;
    } cases[] = {{0, 0, 4, 0, 0},       {0, 7, 18, 499, 499}, {1, 0, 36, 256, 256},
                 {3, 7, 114, 500, 500}, {2, 3, 74, 501, 500}, {2, 4, 76, 0xFFFF, 500}};

    juce::MemoryBlock block(128, true);
    for (const auto& c : cases)
    {
        // Low byte first, then high byte.
        block[(size_t) c.offset] = (char) (c.stored & 0xFF);
        block[(size_t) c.offset + 1] = (char) (c.stored >> 8);
    }
    LiveSetData liveSets;
    solmira::data::LiveSetBlockLayout::readEntries(block, liveSets);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(liveSets.entry(c.liveSet, c.entry), c.read);
    }

    juce::MemoryBlock written(128, true);
    written.fillWith(0x5A);
    solmira::data::LiveSetBlockLayout::writeEntries(liveSets, written);
    // The written value for (0,7), which is 499, appears low byte first at offsets 18 and 19.
    EXPECT_EQ((juce::uint8) written[18], 499 & 0xFF);
    EXPECT_EQ((juce::uint8) written[19], 499 >> 8);
    // Offset 77 holds the high byte of entry (2,4), which was read as 500 from 0xFFFF, so it is
    // 500 >> 8 = 1.
    EXPECT_EQ((juce::uint8) written[77], 500 >> 8);
    // The header bytes, the gap between set 0's entries (4 to 19) and set 1's (from 36), and the
    // tail after 115 all keep the 0x5A fill.
    for (int untouched : {0, 3, 20, 31, 32, 35, 116, 127})
        EXPECT_EQ((juce::uint8) written[(size_t) untouched], 0x5A) << untouched;
}
} // namespace
