#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace solmira::application
{
/** The shape shared by the program list's drag descriptions: [type name, [integers...]]. */
struct DragItemDescription
{
    static juce::var make(const char* typeName, const std::vector<int>& numbers);

    /** The integers, when the value is a list of more than one element whose first element is the
        type name and whose second element is a list; else nothing. Elements that are not numbers
        read as 0. */
    static std::optional<std::vector<int>> read(const juce::var& description, const char* typeName);
};
} // namespace solmira::application
