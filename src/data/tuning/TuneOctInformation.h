#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** The texts that travel with an octave tuning; the instrument never stores them. */
class TuneOctInformation
{
public:
    virtual ~TuneOctInformation() = default;

    juce::String programmer;
    juce::String comment;
};
} // namespace solmira::data
