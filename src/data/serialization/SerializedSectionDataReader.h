#pragma once

#include "data/serialization/SerializedData.h"
#include "data/serialization/SerializedSection.h"

#include <vector>

namespace solmira::data
{
/** Parses a serialized block: its header and the sections the header counts.

    The source is untrusted: every size is checked against the bytes that are really there, and
    nothing is read past the block. The source must outlive the reader.
*/
class SerializedSectionDataReader
{
public:
    explicit SerializedSectionDataReader(const SerializedData& source);

    /** Reads the block header, then count sections, each of which must have its whole payload
        inside the block. Bytes after the last counted section are ignored. False when the header
        or a section cannot be read whole; the sections read so far are then discarded.
    */
    bool read();

    /** After a successful read: the block's type tag, at most 8 characters. */
    const juce::String& getTypeTag() const noexcept { return typeTag; }
    /** After a successful read: the reserved words of the block header. */
    const SerializedDataHeader::ReservedWords& getReservedWords() const noexcept { return reservedWords; }
    /** After a successful read: the sections in stored order. */
    const std::vector<SerializedSection>& getSections() const noexcept { return sections; }

private:
    const SerializedData& source;
    juce::String typeTag;
    SerializedDataHeader::ReservedWords reservedWords{};
    std::vector<SerializedSection> sections;

    JUCE_DECLARE_NON_COPYABLE(SerializedSectionDataReader)
};
} // namespace solmira::data
