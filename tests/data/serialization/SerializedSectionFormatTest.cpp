/*
 * Checks the sectioned binary layout from end to end. twoSectionBlock writes one fixed block
 * through SerializedSectionDataWriter, and the first test pins its bytes. The reader tests parse
 * the same block after withoutPrefix strips the prefix, so their offsets start at the block
 * header. writeHeader is called after both sections, yet the expected bytes put the "TYPE" header
 * at offset 5, in front of them, so the writer places the block header at its starting position.
 * The failure cases patch single fields of this good block, and the header reader is checked on
 * cut copies of its first 32 bytes.
 */
#include "data/serialization/SerializedDataHeader.h"
#include "data/serialization/SerializedDataHeaderReader.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using solmira::data::SerializedData;
using solmira::data::SerializedDataHeader;
using solmira::data::SerializedSectionDataReader;
using solmira::data::SerializedSectionDataWriter;
using Header = SerializedDataHeader;
using solmira::test::Bytes;

// A block with a 3-byte "abcdefghi" section and an empty "x" section, written after 5 bytes that
// the writer must leave alone.
SerializedData twoSectionBlock()
{
    const juce::uint8 prefix[] = {1, 2, 3, 4, 5};
    SerializedData block(prefix, sizeof(prefix));
    SerializedSectionDataWriter writer(block);
    const juce::uint8 payload[] = {0xaa, 0xbb, 0xcc};
    writer.writeSection("abcdefghi", payload, sizeof(payload));
    writer.writeSection("x", nullptr, 0);
    writer.writeHeader("TYPE");
    return block;
}

SerializedData withoutPrefix(const SerializedData& block)
{
    // Skips the 5 prefix bytes, so offsets in the reader tests count from the block header.
    return SerializedData(static_cast<const char*>(block.getData()) + 5, block.getSize() - 5);
}

TEST(SerializedSectionFormatTest, WriterLaysOutHeadersAndSectionsByteForByte)
{
    const auto bytes = solmira::test::bytesOf(twoSectionBlock().getBlock());
    // 5 prefix bytes, a 32-byte block header, the first section's 32-byte header plus 3 payload
    // bytes, and the empty section's bare header make 104 bytes.
    ASSERT_EQ(bytes.size(), 5u + 32 + (32 + 3) + 32);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{1, 2, 3, 4, 5}));

    // Each header as the layout gives it, field by field: tag (8 bytes, NUL-padded), header size 32,
    // size, three reserved words, count, reserved, filler; numbers little-endian.
    struct Expected
    {
        const char* label;
        std::ptrdiff_t at;
        const char* header;
    };
    // Offsets follow from the sizes: the block header is at 5, the first section at 5 + 32 = 37,
    // and the empty one at 37 + 32 + 3 = 72. The block's size 0x43 = 67 counts both sections with
    // their headers but not the block's own header, and each section's count is 1.
    const Expected headers[] = {
        {"block: (32 + 3) + (32 + 0) bytes in 2 sections", 5,
         "54 59 50 45 00 00 00 00  20 00  43 00 00 00  00 00 00 00 00 00  02 00 00 00  00 00 00 00  FF FF FF FF"},
        {"section cut to 8 characters", 37,
         "61 62 63 64 65 66 67 68  20 00  03 00 00 00  00 00 00 00 00 00  01 00 00 00  00 00 00 00  FF FF FF FF"},
        {"empty section padded with NUL", 72,
         "78 00 00 00 00 00 00 00  20 00  00 00 00 00  00 00 00 00 00 00  01 00 00 00  00 00 00 00  FF FF FF FF"},
    };
    for (const auto& h : headers)
    {
        SCOPED_TRACE(h.label);
        const auto expected = solmira::test::bytesOfHex(h.header);
        ASSERT_EQ(expected.size(), 32u);
        EXPECT_EQ(Bytes(bytes.begin() + h.at, bytes.begin() + h.at + 32), expected);
    }
    // The payload fills the gap between the end of the first section header at 69 and the start of
    // the second at 72.
    EXPECT_EQ(Bytes(bytes.begin() + 37 + 32, bytes.begin() + 72), (Bytes{0xaa, 0xbb, 0xcc}));
}

TEST(SerializedSectionFormatTest, ReaderReturnsTypeTagAndSectionsInStoredOrderAndIgnoresTrailingBytes)
{
    auto block = withoutPrefix(twoSectionBlock());
    // These bytes follow the last section, and the reader must not treat them as another section.
    block.getBlock().append("trailing", 8);
    // Reserved words are kept with the section, not interpreted.
    static_cast<juce::uint8*>(block.getBlock().getData())[Header::headerSize + Header::reservedWordsOffset + 4] = 7;

    SerializedSectionDataReader reader(block);
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getTypeTag(), "TYPE");
    const auto& sections = reader.getSections();
    ASSERT_EQ(sections.size(), 2u);
    // The 9-character tag comes back cut to the 8 bytes the header holds.
    EXPECT_EQ(sections[0].tag, "abcdefgh");
    EXPECT_EQ(sections[0].payload, juce::MemoryBlock("\xaa\xbb\xcc", 3));
    EXPECT_EQ(sections[0].reservedWords[2], 7);
    EXPECT_EQ(sections[1].tag, "x");
    EXPECT_TRUE(sections[1].payload.isEmpty());
}

TEST(SerializedSectionFormatTest, ReaderRefusesBlocksThatDoNotHoldWhatTheyClaim)
{
    const auto good = withoutPrefix(twoSectionBlock());
    const auto* goodBytes = static_cast<const juce::uint8*>(good.getData());
    // Offsets in the unprefixed block: the first section starts at 32 and the second at 32 + 32 +
    // 3 = 67.
    const std::size_t firstSection = Header::headerSize;
    const std::size_t secondSection = firstSection + Header::headerSize + 3;

    struct Case
    {
        const char* label;
        std::size_t keep;    // bytes of the good block kept
        std::size_t patchAt; // where to write patchValue (32-bit), or 0 for no patch
        juce::uint32 patchValue;
    };
    // Each case either cuts the good block short or writes one little-endian 32-bit value into it.
    // patchAt 0 can mean no patch because no case patches the block tag at offset 0. A size of 4
    // claims one byte more than the first payload holds, and 0xfffffff0 tests a size near the
    // 32-bit limit. The header-size patch sets 16, and its upper half rewrites the low bytes of
    // the size field with 3, so the size stays as it was.
    const Case cases[] = {
        {"empty block", 0, 0, 0},
        {"block header cut", 20, 0, 0},
        {"second section header missing", secondSection, 0, 0},
        {"second section header cut", secondSection + 31, 0, 0},
        {"section size beyond the block", good.getSize(), firstSection + Header::sizeOffset, 4},
        {"huge section size", good.getSize(), firstSection + Header::sizeOffset, 0xfffffff0u},
        {"count beyond the sections", good.getSize(), Header::countOffset, 3},
        {"huge count", good.getSize(), Header::countOffset, 0xffffffffu},
        {"foreign header size", good.getSize(), firstSection + Header::headerSizeOffset, 16 | (3u << 16)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        SerializedData bad(goodBytes, c.keep);
        if (c.patchAt != 0)
            for (std::size_t i = 0; i < 4; ++i)
                bad.getBlock()[c.patchAt + i] = static_cast<char>(c.patchValue >> (8 * i));
        SerializedSectionDataReader reader(bad);
        EXPECT_FALSE(reader.read());
        // A refused block leaves no sections behind, not even those read before the fault.
        EXPECT_TRUE(reader.getSections().empty());
    }
}

TEST(SerializedSectionFormatTest, HeaderReaderReadsACutHeaderAsFarAsItGoesAndFailsOnlyWithoutATagByte)
{
    const auto good = withoutPrefix(twoSectionBlock());
    struct Case
    {
        std::size_t keep;
        bool read;
        const char* tag;
        juce::uint32 size;
    };
    // Header fields are read in order until the input ends. 1 byte gives the tag "T", and 12 bytes
    // reach only the low half of the size field at offset 10, where 0x43 fits. The count at offset
    // 20 needs the whole header. Only an input with no tag byte at all fails.
    const Case cases[] = {
        {0, false, "", 0},        {1, true, "T", 0},
        {8, true, "TYPE", 0},     {12, true, "TYPE", 0x43}, // the size's upper bytes are missing
        {20, true, "TYPE", 0x43}, {32, true, "TYPE", 0x43},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keep);
        juce::MemoryInputStream in(good.getData(), c.keep, false);
        solmira::data::SerializedDataHeaderReader reader(in);
        ASSERT_EQ(reader.read(), c.read);
        // A successful read consumes everything it was given, and a failed one leaves the stream
        // where it was.
        EXPECT_EQ(in.getPosition(), c.read ? static_cast<juce::int64>(c.keep) : 0);
        if (c.read)
        {
            EXPECT_EQ(reader.getHeader().tag, c.tag);
            EXPECT_EQ(reader.getHeader().size, c.size);
            EXPECT_EQ(reader.getHeader().count, c.keep == 32 ? 2u : 0u);
        }
    }

    auto foreign = good;
    // Sets the block header's header-size field to 16; keeping 10 bytes is enough to include that
    // field.
    foreign.getBlock()[Header::headerSizeOffset] = 16;
    juce::MemoryInputStream in(foreign.getData(), 10, false);
    EXPECT_FALSE(solmira::data::SerializedDataHeaderReader(in).read()) << "a header size other than 32 is foreign";
}

TEST(SerializedSectionFormatTest, CopiesAreIndependent)
{
    SerializedData original("abc", 3);
    // Changing either block after the copy must not show in the other.
    SerializedData copy(original);
    copy.getBlock().append("d", 1);
    original.clear();

    EXPECT_TRUE(original.isEmpty());
    EXPECT_EQ(copy.getSize(), 4u);
    EXPECT_EQ(copy.getBlock(), juce::MemoryBlock("abcd", 4));
}
} // namespace
