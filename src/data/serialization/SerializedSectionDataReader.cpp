#include "data/serialization/SerializedSectionDataReader.h"

#include "data/serialization/SerializedDataHeaderReader.h"

#include <limits>

namespace solmira::data
{
namespace
{
using Header = SerializedDataHeader;
constexpr bool keepExternalData = false;

// A block is always written whole, so unlike the header reader it refuses a header cut short.
bool readWholeHeader(juce::MemoryInputStream& in, SerializedDataHeaderReader& header)
{
    return in.getNumBytesRemaining() >= static_cast<juce::int64>(Header::headerSize) && header.read();
}
} // namespace

SerializedSectionDataReader::SerializedSectionDataReader(const SerializedData& sourceToUse)
    : source(sourceToUse)
{
}

bool SerializedSectionDataReader::read()
{
    sections.clear();
    juce::MemoryInputStream in(source.getData(), source.getSize(), keepExternalData);

    SerializedDataHeaderReader blockHeader(in);
    if (!readWholeHeader(in, blockHeader))
        return false;

    std::vector<SerializedSection> readSections;
    // The count is untrusted: no reservation from it. Every section takes at least 32 bytes, so a
    // false count runs out of data quickly.
    for (juce::uint32 i = 0; i < blockHeader.getHeader().count; ++i)
    {
        const auto sectionStart = in.getPosition();
        SerializedDataHeaderReader sectionHeader(in);
        if (!readWholeHeader(in, sectionHeader))
            return false;

        const auto payloadSize = sectionHeader.getHeader().size;
        if (static_cast<juce::int64>(payloadSize) > in.getNumBytesRemaining() ||
            payloadSize > static_cast<juce::uint32>(std::numeric_limits<int>::max()))
            return false;

        SerializedSection section;
        section.tag = sectionHeader.getHeader().tag;
        section.reservedWords = sectionHeader.getHeader().reservedWords;
        section.payload.setSize(payloadSize);
        if (payloadSize > 0)
            in.read(section.payload.getData(), static_cast<int>(payloadSize));
        readSections.push_back(std::move(section));

        in.setPosition(sectionStart + static_cast<juce::int64>(Header::headerSize + payloadSize));
    }

    typeTag = blockHeader.getHeader().tag;
    reservedWords = blockHeader.getHeader().reservedWords;
    sections = std::move(readSections);
    return true;
}
} // namespace solmira::data
