#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** The description of an installed preset. A cleared description has empty texts, version 0 and
    numOfProg 500.
*/
class PresetInformation
{
public:
    static constexpr int maximumProgramCount = 500;

    virtual ~PresetInformation() = default;

    /** Texts empty, version 0, numOfProg 500. */
    void clear();

    /** The number of programs that are listed: numOfProg, or 500 when it is not 1 to 500. */
    int programCount() const noexcept;

    /** The identity of the preset; the preset file manager keys installed presets by it. */
    juce::String dataID;
    juce::String name;
    juce::String author;
    juce::String date;
    juce::String prefix;
    juce::String copyright;
    int version = 0;
    /** The number of meaningful programs, counted from slot 0, as stored; see programCount(). */
    int numOfProg = maximumProgramCount;
};
} // namespace solmira::data
