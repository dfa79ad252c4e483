/*
 * Checks how InstrumentMemory exchanges data with LibraryData: loadFrom lays live-set entries and
 * program records into the emulator's blocks, and storeTo reads them back. It also checks
 * getSlotCount and the empty headers of each module's user slots.
 */
#include "midi/emulator/InstrumentMemory.h"
#include "data/library/LibraryData.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using solmira::midi::InstrumentMemory;
using solmira::test::bytesOf;

TEST(InstrumentMemoryTest, LiveSetEntriesTravelAtTheirOffsetsThroughALibrary)
{
    solmira::data::LibraryData library;
    library.liveSets().setEntry(0, 0, 499);
    library.liveSets().setEntry(3, 7, 258);
    library.program(17).setName("Emulated");

    InstrumentMemory memory;
    memory.loadFrom(library);
    const auto block = bytesOf(memory.liveSetBlock);
    // Each set takes 32 bytes, four before its entries, and each entry takes two bytes, low byte
    // first. So entry (3, 7) sits at 96 + 4 + 14 = 114, and 499 is written as 0xF3 then 0x01.
    EXPECT_EQ(block[4], 499 & 0xFF);
    EXPECT_EQ(block[5], 499 >> 8);
    EXPECT_EQ(block[32 * 3 + 4 + 2 * 7], 258 & 0xFF);
    EXPECT_EQ(block[32 * 3 + 4 + 2 * 7 + 1], 258 >> 8);
    // Entry 1 of set 0 was never set, and it carries the low byte of 500.
    EXPECT_EQ(block[6], 500 & 0xFF) << "an empty entry";
    EXPECT_EQ(bytesOf(memory.program(17)),
              solmira::test::Bytes(library.program(17).getRecord().begin(), library.program(17).getRecord().end()));

    // Set 1, entry 0 becomes 0x7F | 0x7F << 8 = 32639, which is no program number, so storeTo
    // turns it into the empty entry.
    memory.liveSetBlock[32 + 4] = 0x7F;
    memory.liveSetBlock[32 + 5] = 0x7F;
    solmira::data::LibraryData stored;
    memory.storeTo(stored);
    EXPECT_EQ(stored.liveSets().entry(0, 0), 499);
    EXPECT_EQ(stored.liveSets().entry(3, 7), 258);
    EXPECT_EQ(stored.liveSets().entry(1, 0), solmira::data::LiveSetData::emptyEntry) << "no such program";
    EXPECT_EQ(stored.program(17).getName().trimEnd(), "Emulated");
}

TEST(InstrumentMemoryTest, ModulesHaveTheirSlotCountsAndEmptyHeaders)
{
    const struct
    {
        int module;
        int slots;
    } cases[] = {{0, 0}, {1, 16}, {2, 8}, {3, 8}, {4, 16}, {5, 0}};
    const InstrumentMemory memory;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.module);
        EXPECT_EQ(InstrumentMemory::getSlotCount(test.module), test.slots);
        if (test.slots > 0)
        {
            EXPECT_EQ(bytesOf(memory.getUserSlotHeader(test.module, test.slots - 1)), solmira::test::Bytes(32, 0));
        }
    }
}
} // namespace
