#pragma once

#include <juce_core/juce_core.h>

namespace solmira::cli
{
/** Prints a description tree (FileDescription) for a reader: "name: value" lines, a list of flat
    records as a table with a header row, other lists under one heading item by item (each item's
    first line marked "- "), an empty value as "---".
*/
struct TextRenderer
{
    static juce::String render(const juce::var& description);
};
} // namespace solmira::cli
