#pragma once

#include "data/program/ProgramData.h"

#include <juce_core/juce_core.h>

namespace solmira::collection
{
/** The text a query word is looked for in: every name and category a sound was seen with, the
    timbre, VCO1, VCO2, multi and microtuning texts of its record, its tags and the names of the
    files it came from, in lower case and each once. */
namespace SoundSearchText
{
/** A word as it is stored and looked for. */
juce::String normalised(const juce::String& word);

/** The text of a sound first seen as program, in the file named fileName (empty for none). */
juce::String of(const data::ProgramData& program, const juce::String& fileName);

/** text with each of words added that it does not hold yet. */
juce::String with(const juce::String& text, const juce::StringArray& words);
} // namespace SoundSearchText
} // namespace solmira::collection
