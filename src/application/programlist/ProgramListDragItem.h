#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace solmira::application
{
/** Programs dragged out of the program list: their row numbers, ascending. */
struct ProgramListDragItem
{
    static constexpr const char* typeName = "ProgramListDragItem";

    static juce::var describe(const std::vector<int>& rows);
    /** The dragged rows, or nothing when the description is not of this kind. */
    static std::optional<std::vector<int>> rowsOf(const juce::var& description);
};
} // namespace solmira::application
