#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace solmira::data
{
/** One section of a serialized block as read: its stored tag (at most 8 characters), the reserved
    words of its header and a copy of its payload. */
struct SerializedSection
{
    juce::String tag;
    SerializedDataHeader::ReservedWords reservedWords{};
    juce::MemoryBlock payload;
};
} // namespace solmira::data
