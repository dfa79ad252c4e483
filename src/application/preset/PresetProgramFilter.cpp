/*
 * Keeps one lower-case search text for each listed program of each preset; build() fills them and
 * matchingPrograms() reads them, so build() has to run first. A query is lower-cased and split
 * into words. A program index is returned when its text contains every word, so different words
 * may match the name and the category.
 */
#include "application/preset/PresetProgramFilter.h"

#include "data/program/ProgramParameterTable.h"

#include <algorithm>

namespace solmira::application
{
void PresetProgramFilter::build(const data::PresetLibrary& presets)
{
    // Replaces all earlier lists, so texts of presets that are no longer in the library are
    // dropped.
    searchTexts.assign((std::size_t) presets.count(), {});
    for (int i = 0; i < presets.count(); ++i)
    {
        const auto& preset = presets.preset(i);
        auto& texts = searchTexts[(std::size_t) i];
        const auto count = preset.information.programCount();
        texts.reserve((std::size_t) count);
        for (int k = 0; k < count; ++k)
        {
            const auto& program = preset.program(k);
            const auto category =
                data::ProgramData::parameterText(program.getRecord(), data::ProgramParameterTable::category);
            // A query word holds no whitespace, so the space keeps a word from matching across the
            // end of the name and the start of the category.
            texts.push_back((program.getName().trim() + " " + category).toLowerCase());
        }
    }
}

std::vector<int> PresetProgramFilter::matchingPrograms(int presetIndex, const juce::String& query) const
{
    if (!juce::isPositiveAndBelow(presetIndex, (int) searchTexts.size()))
        return {};
    const auto words = juce::StringArray::fromTokens(query.toLowerCase(), true);
    const auto& texts = searchTexts[(std::size_t) presetIndex];
    std::vector<int> programs;
    for (int k = 0; k < (int) texts.size(); ++k)
    {
        const auto& text = texts[(std::size_t) k];
        if (std::all_of(words.begin(), words.end(), [&](const juce::String& word) { return text.contains(word); }))
            programs.push_back(k);
    }
    return programs;
}
} // namespace solmira::application
