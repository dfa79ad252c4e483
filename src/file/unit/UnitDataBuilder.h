#pragma once

#include "file/unit/UnitHeaderLayout.h"

#include <optional>

namespace solmira::file
{
/** Builds a unit binary: the 1024-byte header, the payload bytes and 132 zero bytes.

    Returns nothing, with message holding the reason, when the header does not describe a unit
    (target word 1024 or more, module above 4, or a name field without a NUL) or when the payload
    does not begin with the magic of the header's module.
*/
std::optional<juce::MemoryBlock> buildUnitData(const UnitHeaderLayout::Bytes& header, const juce::MemoryBlock& payload,
                                               juce::String& message);
} // namespace solmira::file
