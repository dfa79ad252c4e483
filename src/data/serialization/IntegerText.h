#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** Reads an integer from a document text by the rules of the C function atoi: leading white space,
    an optional sign, then decimal digits up to the first other character; no digits give 0. A value
    beyond the int range is clamped to it instead of being undefined. Independent of the locale.
*/
struct IntegerText
{
    static int parse(const juce::String& text);
};
} // namespace solmira::data
