#pragma once

#include "data/program/ProgramData.h"

namespace solmira::data
{
/** The texts of one row of the program list, as the list shows them: every view of the library that
    lists programs (the list, the command line) takes them from here so that they agree.
*/
struct ProgramListTexts
{
    static constexpr int microtuningChoiceCount = 35;

    /** The texts of the program in slot (zero-based); the number is shown one-based. */
    static ProgramListTexts of(const ProgramData& program, int slot);

    /** The text of a microtuning choice, index 0 to 34 (TuningList indices); empty outside. */
    static juce::String microtuningChoice(int index);

    juce::String number;
    juce::String name;
    juce::String category;
    juce::String like;
    juce::String timbre;
    juce::String vco1;
    juce::String vco2;
    juce::String multi;
    juce::String microtuning;
};
} // namespace solmira::data
