#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** The texts that travel with a scale tuning; the instrument never stores them. */
class TuneScaleInformation
{
public:
    virtual ~TuneScaleInformation() = default;

    juce::String programmer;
    juce::String comment;
};
} // namespace solmira::data
