#pragma once

#include "data/program/ParameterDescriptor.h"

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** The 40 display formats that turn a parameter value into the text the views show. */
struct ParameterDisplayFormat
{
    static constexpr int count = 40;

    /** The text of a value in the row's format: the value is clamped into the row's range, lists
        are indexed by the value minus the row's minimum. A format outside 0 to 39, or a list
        entry that does not exist, gives empty text.
    */
    static juce::String text(const ParameterDescriptor& row, int value);
};
} // namespace solmira::data
