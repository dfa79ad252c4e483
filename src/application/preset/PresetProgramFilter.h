#pragma once

#include "data/library/PresetLibrary.h"

#include <vector>

namespace solmira::application
{
/** Finds the programs of the installed presets by name or category as the user types.

    build() takes the texts once; a query then only compares strings. A query matches a program when
    every word of it occurs, in any case, in the program's name or category. Message thread only.
*/
class PresetProgramFilter
{
public:
    /** Takes the name and category of the listed programs of every preset: as many as its program
        count (PresetInformation::programCount()). */
    void build(const data::PresetLibrary& presets);

    /** The programs of preset presetIndex that match query, ascending; every listed program for a
        query without words, none for a preset that build() did not see. */
    std::vector<int> matchingPrograms(int presetIndex, const juce::String& query) const;

private:
    // "name category" of each listed program, in lower case.
    std::vector<std::vector<juce::String>> searchTexts;
};
} // namespace solmira::application
