#include "data/serialization/SerializedDataHeader.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using data::SerializedData;
using data::SerializedDataHeader;
using data::SerializedSectionDataReader;
using data::SerializedSectionDataWriter;
using Header = SerializedDataHeader;

std::vector<juce::uint8> bytesOf(const SerializedData& block)
{
    const auto* begin = static_cast<const juce::uint8*>(block.getData());
    return {begin, begin + block.getSize()};
}

juce::uint32 uint32At(const std::vector<juce::uint8>& bytes, std::size_t offset)
{
    return juce::ByteOrder::littleEndianInt(bytes.data() + offset);
}

juce::uint16 uint16At(const std::vector<juce::uint8>& bytes, std::size_t offset)
{
    return juce::ByteOrder::littleEndianShort(bytes.data() + offset);
}

std::string tagAt(const std::vector<juce::uint8>& bytes, std::size_t offset)
{
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + Header::tagLength));
}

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
    return SerializedData(static_cast<const char*>(block.getData()) + 5, block.getSize() - 5);
}

TEST(SerializedSectionFormatTest, WriterLaysOutHeadersAndSectionsByteForByte)
{
    const auto bytes = bytesOf(twoSectionBlock());
    const std::size_t block = 5;
    const std::size_t first = block + Header::headerSize;
    const std::size_t second = first + Header::headerSize + 3;

    ASSERT_EQ(bytes.size(), second + Header::headerSize);
    EXPECT_EQ((std::vector<juce::uint8>(bytes.begin(), bytes.begin() + 5)), (std::vector<juce::uint8>{1, 2, 3, 4, 5}));

    struct Expected
    {
        const char* label;
        std::size_t at;
        std::string tag;
        juce::uint32 size;
        juce::uint32 count;
    };
    const Expected headers[] = {
        {"block", block, std::string("TYPE\0\0\0\0", 8), (32 + 3) + (32 + 0), 2},
        {"section cut to 8 characters", first, "abcdefgh", 3, 1},
        {"empty section padded with NUL", second, std::string("x\0\0\0\0\0\0\0", 8), 0, 1},
    };
    for (const auto& h : headers)
    {
        SCOPED_TRACE(h.label);
        EXPECT_EQ(tagAt(bytes, h.at + Header::tagOffset), h.tag);
        EXPECT_EQ(uint16At(bytes, h.at + Header::headerSizeOffset), 32);
        EXPECT_EQ(uint32At(bytes, h.at + Header::sizeOffset), h.size);
        for (std::size_t w = 0; w < Header::reservedWordCount; ++w)
            EXPECT_EQ(uint16At(bytes, h.at + Header::reservedWordsOffset + 2 * w), 0);
        EXPECT_EQ(uint32At(bytes, h.at + Header::countOffset), h.count);
        EXPECT_EQ(uint32At(bytes, h.at + Header::reservedOffset), 0u);
        EXPECT_EQ(uint32At(bytes, h.at + Header::fillerOffset), 0xffffffffu);
    }
    EXPECT_EQ(bytes[first + 32], 0xaa);
    EXPECT_EQ(bytes[first + 34], 0xcc);
}

TEST(SerializedSectionFormatTest, ReaderReturnsTypeTagAndSectionsInStoredOrderAndIgnoresTrailingBytes)
{
    auto block = withoutPrefix(twoSectionBlock());
    block.getBlock().append("trailing", 8);
    // Reserved words are kept with the section, not interpreted.
    static_cast<juce::uint8*>(block.getBlock().getData())[Header::headerSize + Header::reservedWordsOffset + 4] = 7;

    SerializedSectionDataReader reader(block);
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getTypeTag(), "TYPE");
    const auto& sections = reader.getSections();
    ASSERT_EQ(sections.size(), 2u);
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
    const std::size_t firstSection = Header::headerSize;
    const std::size_t secondSection = firstSection + Header::headerSize + 3;

    struct Case
    {
        const char* label;
        std::size_t keep;    // bytes of the good block kept
        std::size_t patchAt; // where to write patchValue (32-bit), or 0 for no patch
        juce::uint32 patchValue;
    };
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
        EXPECT_TRUE(reader.getSections().empty());
    }
}

TEST(SerializedSectionFormatTest, CopiesAreIndependent)
{
    SerializedData original("abc", 3);
    SerializedData copy(original);
    copy.getBlock().append("d", 1);
    original.clear();

    EXPECT_TRUE(original.isEmpty());
    EXPECT_EQ(copy.getSize(), 4u);
    EXPECT_EQ(copy.getBlock(), juce::MemoryBlock("abcd", 4));
}
} // namespace
