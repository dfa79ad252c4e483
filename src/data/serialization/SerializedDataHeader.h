#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>

namespace solmira::data
{
/** The 32-byte header that starts a serialized block and each of its sections, and where its fields
    lie. All numbers are little-endian. The header-size field is always headerSize: the writer
    writes it and the reader refuses any other value, so it is not kept as a field.

    For a block: tag is the record's type tag, size the bytes that follow the header, count the
    number of sections. For a section: tag is the section tag, size the payload size, count 1.
*/
struct SerializedDataHeader
{
    static constexpr std::size_t headerSize = 32;
    static constexpr std::size_t tagOffset = 0;
    static constexpr std::size_t tagLength = 8;
    static constexpr std::size_t headerSizeOffset = 8;
    static constexpr std::size_t sizeOffset = 10;
    static constexpr std::size_t reservedWordsOffset = 14;
    static constexpr std::size_t reservedWordCount = 3;
    static constexpr std::size_t countOffset = 20;
    static constexpr std::size_t reservedOffset = 24;
    static constexpr std::size_t fillerOffset = 28;
    static constexpr std::size_t fillerLength = 4;
    static constexpr juce::uint8 fillerByte = 0xff;

    using ReservedWords = std::array<juce::uint16, reservedWordCount>;

    /** At most tagLength ASCII characters; a longer tag is stored cut after its 8th character. */
    juce::String tag;
    /** Block: bytes after the header. Section: payload bytes. */
    juce::uint32 size = 0;
    /** Kept with the header; nothing interprets them. */
    ReservedWords reservedWords{};
    /** Block: number of sections. Section: 1. */
    juce::uint32 count = 0;

    /** The tag as a header stores it and a reader returns it: its first 8 characters. */
    static juce::String storedTag(const juce::String& tag) { return tag.substring(0, static_cast<int>(tagLength)); }
};
} // namespace solmira::data
