#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace solmira::application
{
/** Programs dragged out of the preset window, as preset program codes: bits 0 to 9 the program
    within the preset (0 to 499), bits 10 to 15 the preset's index in the preset library. */
struct PresetDataDragItem
{
    static constexpr const char* typeName = "PresetDataDragItem";

    static juce::var describe(const std::vector<int>& codes);
    /** The dragged codes, or nothing when the description is not of this kind. */
    static std::optional<std::vector<int>> codesOf(const juce::var& description);

    static constexpr int code(int presetIndex, int program) { return ((presetIndex & 0x3f) << 10) | (program & 0x3ff); }
    static constexpr int presetIndexOf(int code) { return (code >> 10) & 0x3f; }
    static constexpr int programOf(int code) { return code & 0x3ff; }
};
} // namespace solmira::application
