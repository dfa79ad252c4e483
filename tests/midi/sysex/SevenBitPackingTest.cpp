/*
 * Pins down the seven-bit packing used for records in SysEx. Each group of up to seven bytes is
 * preceded by one byte holding their bit 7s, and unpacking reverses this. Each case is packed and
 * then unpacked back, and the size helpers are checked against the real packed lengths.
 */
#include "midi/sysex/SevenBitPacking.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using namespace solmira::midi;
using solmira::test::Bytes;
using solmira::test::bytesOf;

// Packs into a fresh block so the result holds only this input.
Bytes pack(const Bytes& bytes)
{
    juce::MemoryBlock packed;
    SevenBitPacking::appendPacked(packed, bytes.data(), bytes.size());
    return bytesOf(packed);
}

TEST(SevenBitPacking, PacksGroupsBehindTheirHighBits)
{
    struct Case
    {
        const char* name;
        Bytes input;
        Bytes packed;
    };
    // Bit k of the leading byte is bit 7 of byte k in its group. In the fourth case bytes 1 and 6
    // are high, giving 0x02 | 0x40 = 0x42, and the eighth byte starts a new group led by 0x01.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one byte with bit 7", {0xFF}, {0x01, 0x7F}},
        {"a full group", {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86}, {0x7F, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}},
        {"a group and one more",
         {0x01, 0x82, 0x03, 0x04, 0x05, 0x06, 0x87, 0x88},
         {0x42, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x01, 0x08}},
        {"bit k of the leading byte follows byte k", {0x00, 0x00, 0x80}, {0x04, 0x00, 0x00, 0x00}},
        {"336 zero bytes", Bytes(336, 0), Bytes(384, 0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pack(c.input), c.packed);
        const auto unpacked = SevenBitPacking::unpack(c.packed.data(), c.packed.size(), c.input.size());
        EXPECT_EQ(bytesOf(unpacked), c.input);
    }
}

TEST(SevenBitPacking, RecordSizesRoundTrip)
{
    struct Case
    {
        std::size_t size;
        std::size_t packedSize;
    };
    // Packed size is n plus one leading byte per started group of seven: 128 gives 128 + 19 = 147,
    // 8 gives 8 + 2 = 10, and 0 gives 0.
    const Case cases[] = {{336, 384}, {128, 147}, {32, 37}, {7, 8}, {8, 10}, {1, 2}, {0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        const auto input = solmira::test::patternBytes(c.size);
        const auto packed = pack(input);
        EXPECT_EQ(SevenBitPacking::getPackedSize(c.size), c.packedSize);
        EXPECT_EQ(SevenBitPacking::getUnpackedSize(c.packedSize), c.size);
        ASSERT_EQ(packed.size(), c.packedSize);
        for (auto byte : packed)
            ASSERT_LT(byte, 0x80);
        EXPECT_EQ(bytesOf(SevenBitPacking::unpack(packed.data(), packed.size(), c.size)), input);
    }
}

TEST(SevenBitPacking, UnpackingStopsWhereThePackedDataEnds)
{
    const Bytes packed{0x01, 0x7F, 0x10, 0x20};
    // The requested size caps the output at 2 bytes. Asking for 32 stops at the 3 bytes the data
    // holds, and a leading byte with nothing after it gives nothing.
    EXPECT_EQ(bytesOf(SevenBitPacking::unpack(packed.data(), packed.size(), 2)), (Bytes{0xFF, 0x10}));
    EXPECT_EQ(bytesOf(SevenBitPacking::unpack(packed.data(), packed.size(), 32)), (Bytes{0xFF, 0x10, 0x20}));
    EXPECT_EQ(bytesOf(SevenBitPacking::unpack(packed.data(), 1, 32)), Bytes{}) << "a lone leading byte";
    EXPECT_EQ(SevenBitPacking::getUnpackedSize(packed.size()), 3u);
    EXPECT_EQ(SevenBitPacking::getUnpackedSize(1), 0u);
}

TEST(SevenBitPacking, MaskingClearsBitSeven)
{
    const Bytes input{0x00, 0x7F, 0x80, 0xFF, 0x45};
    juce::MemoryBlock masked;
    SevenBitPacking::appendMasked(masked, input.data(), input.size());
    EXPECT_EQ(bytesOf(masked), (Bytes{0x00, 0x7F, 0x00, 0x7F, 0x45}));
}
} // namespace
