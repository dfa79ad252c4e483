/*
 * Builds a sound's search text as lower-case entries joined by single spaces, adding each one only
 * when it is not already present.
 */
#include "collection/SoundSearchText.h"

#include "data/program/ProgramListTexts.h"

namespace solmira::collection
{
juce::String SoundSearchText::normalised(const juce::String& word)
{
    return word.trim().toLowerCase();
}

juce::String SoundSearchText::of(const data::ProgramData& program, const juce::String& fileName)
{
    const auto texts = data::ProgramListTexts::of(program, 0);
    return with({}, {texts.name, texts.category, texts.timbre, texts.vco1, texts.vco2, texts.multi, texts.microtuning,
                     fileName});
}

juce::String SoundSearchText::with(const juce::String& text, const juce::StringArray& words)
{
    auto result = text;
    for (const auto& word : words)
    {
        const auto stored = normalised(word);
        // Padding both sides with spaces matches whole words only: with text "warm pad", the word
        // " Pad " normalises to "pad" and is skipped, but "pa" is appended, giving "warm pad pa".
        if (stored.isEmpty() || (" " + result + " ").contains(" " + stored + " "))
            continue;
        result = result.isEmpty() ? stored : result + " " + stored;
    }
    return result;
}
} // namespace solmira::collection
