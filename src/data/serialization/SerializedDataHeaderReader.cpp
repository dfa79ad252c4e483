/*
 * Decodes one header from a stream. It reads up to 32 bytes into a zeroed buffer, checks the
 * header-size field when that field was read whole, then takes the tag and the little-endian
 * fields from fixed offsets.
 */
#include "data/serialization/SerializedDataHeaderReader.h"

#include <array>

namespace solmira::data
{
namespace
{
using Header = SerializedDataHeader;

juce::uint16 uint16At(const juce::uint8* bytes, std::size_t offset)
{
    return juce::ByteOrder::littleEndianShort(bytes + offset);
}

juce::uint32 uint32At(const juce::uint8* bytes, std::size_t offset)
{
    return juce::ByteOrder::littleEndianInt(bytes + offset);
}
} // namespace

SerializedDataHeaderReader::SerializedDataHeaderReader(juce::InputStream& inputToUse)
    : input(inputToUse)
{
}

bool SerializedDataHeaderReader::read()
{
    const auto start = input.getPosition();
    // Zeroed, so bytes past a short read decode as 0 fields and end the tag.
    std::array<juce::uint8, Header::headerSize> bytes{};
    const auto got = input.read(bytes.data(), static_cast<int>(bytes.size()));

    // With got at 9 or less the size field is incomplete and goes unchecked, so a short header
    // still reads.
    const bool holdsHeaderSize = got >= static_cast<int>(Header::headerSizeOffset + sizeof(juce::uint16));
    if (got <= 0 || (holdsHeaderSize && uint16At(bytes.data(), Header::headerSizeOffset) != Header::headerSize))
    {
        // Rewinds so that a failed read consumes no bytes.
        input.setPosition(start);
        return false;
    }

    // Bytes beyond ASCII are taken one character each, so that no byte sequence can fail to decode.
    juce::String tag;
    // The tag stops at the first NUL or after 8 bytes; for example the bytes "ab", NUL, "cd" give
    // "ab".
    for (std::size_t i = 0; i < Header::tagLength && bytes[Header::tagOffset + i] != 0; ++i)
        tag += static_cast<juce::juce_wchar>(bytes[Header::tagOffset + i]);

    header.tag = tag;
    header.size = uint32At(bytes.data(), Header::sizeOffset);
    for (std::size_t i = 0; i < Header::reservedWordCount; ++i)
        header.reservedWords[i] = uint16At(bytes.data(), Header::reservedWordsOffset + 2 * i);
    header.count = uint32At(bytes.data(), Header::countOffset);
    return true;
}
} // namespace solmira::data
