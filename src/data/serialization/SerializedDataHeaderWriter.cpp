/*
 * Encodes a header into a zeroed 32-byte buffer at fixed little-endian offsets and writes it to
 * the stream in one call, so success or failure covers the whole header.
 */
#include "data/serialization/SerializedDataHeaderWriter.h"

#include <array>

namespace solmira::data
{
namespace
{
using Header = SerializedDataHeader;

void putLittleEndian(juce::uint8* bytes, std::size_t offset, juce::uint32 value, std::size_t byteCount)
{
    // Byte i takes bits 8i to 8i+7, so 0x12345678 over 4 bytes becomes 78 56 34 12.
    for (std::size_t i = 0; i < byteCount; ++i)
        bytes[offset + i] = static_cast<juce::uint8>(value >> (8 * i));
}

void putUInt16(juce::uint8* bytes, std::size_t offset, juce::uint16 value)
{
    putLittleEndian(bytes, offset, value, sizeof(value));
}

void putUInt32(juce::uint8* bytes, std::size_t offset, juce::uint32 value)
{
    putLittleEndian(bytes, offset, value, sizeof(value));
}

// Any character beyond ASCII cannot be stored in the tag field.
juce::uint8 tagByte(juce::juce_wchar c)
{
    // Characters from 0x80 up become '?', so each character takes exactly one byte and a tag never
    // runs past its 8 bytes.
    return c < 0x80 ? static_cast<juce::uint8>(c) : static_cast<juce::uint8>('?');
}
} // namespace

SerializedDataHeaderWriter::SerializedDataHeaderWriter(juce::OutputStream& outputToUse,
                                                       const SerializedDataHeader& headerToWrite)
    : output(outputToUse)
    , header(headerToWrite)
{
}

bool SerializedDataHeaderWriter::write()
{
    std::array<juce::uint8, Header::headerSize> bytes{};

    auto tag = header.tag.getCharPointer();
    // Copies at most 8 characters, and the rest of the field stays NUL from the zeroed buffer:
    // "blvrTunSD" stores "blvrTunS", and "abc" leaves five NULs.
    for (std::size_t i = 0; i < Header::tagLength && !tag.isEmpty(); ++i)
        bytes[Header::tagOffset + i] = tagByte(tag.getAndAdvance());

    // Always 32, the only value that the reader accepts.
    putUInt16(bytes.data(), Header::headerSizeOffset, static_cast<juce::uint16>(Header::headerSize));
    putUInt32(bytes.data(), Header::sizeOffset, header.size);
    for (std::size_t i = 0; i < Header::reservedWordCount; ++i)
        putUInt16(bytes.data(), Header::reservedWordsOffset + 2 * i, header.reservedWords[i]);
    putUInt32(bytes.data(), Header::countOffset, header.count);
    putUInt32(bytes.data(), Header::reservedOffset, 0);
    for (std::size_t i = 0; i < Header::fillerLength; ++i)
        bytes[Header::fillerOffset + i] = Header::fillerByte;

    return output.write(bytes.data(), bytes.size());
}
} // namespace solmira::data
