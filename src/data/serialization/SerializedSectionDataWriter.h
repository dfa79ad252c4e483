#pragma once

#include "data/serialization/SerializedData.h"

namespace solmira::data
{
/** Appends one serialized block (a header and its sections) to a SerializedData.

    Calling order: construct, any number of writeSection, then one writeHeader. The target must
    outlive the writer and must not be changed by anyone else in between.
*/
class SerializedSectionDataWriter
{
public:
    /** Notes the end of the target as the block's start and appends a 32-byte placeholder of 0xFF
        for the block header. */
    explicit SerializedSectionDataWriter(SerializedData& target);

    /** Appends a section: a header with the tag (stored cut after 8 characters) and the payload size,
        then the payload. */
    void writeSection(const juce::String& tag, const void* payload, std::size_t payloadSize);
    void writeSection(const juce::String& tag, const SerializedData& payload);

    /** Writes the block header over the placeholder: the type tag, the number of bytes of all
        sections written so far and their count. */
    void writeHeader(const juce::String& typeTag);

private:
    SerializedData& target;
    std::size_t headerPosition;
    juce::uint32 totalSize = 0;
    juce::uint32 sectionCount = 0;

    JUCE_DECLARE_NON_COPYABLE(SerializedSectionDataWriter)
};
} // namespace solmira::data
