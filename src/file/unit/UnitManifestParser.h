#pragma once

#include "file/unit/UnitHeaderLayout.h"

#include <optional>
#include <string>

namespace solmira::file
{
/** Parses the JSON manifest of a unit package into the 1024-byte unit header.

    Returns the header, with message holding any warnings (names cut to 13 characters, one per
    line); or nothing, with message holding the reason of the first failure. The text is read as
    bytes: NUL bytes inside it are kept and fail the field checks.
*/
std::optional<UnitHeaderLayout::Bytes> parseUnitManifest(const std::string& jsonText, juce::String& message);
} // namespace solmira::file
