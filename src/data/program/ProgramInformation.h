#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** Free text about a program that the instrument does not store: it never goes to the instrument
    and travels only in files and on the clipboard. Both texts are empty for a new program.
*/
class ProgramInformation
{
public:
    virtual ~ProgramInformation() = default;

    /** Who made the program. */
    juce::String programmer;
    /** A free comment. */
    juce::String comment;
};
} // namespace solmira::data
