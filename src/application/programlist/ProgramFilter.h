#pragma once

#include "data/program/ProgramListTexts.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::application
{
/** What the program list's find field asks: each typed word must match a program. A word matches
    when the program's name, category, timbre, VCO1, VCO2, multi or microtuning text contains it,
    ignoring case; a number ("120") or a range ("1-50") matches program numbers (one-based); "@"
    matches liked programs. Full-width letters and digits, as a Japanese input method types them,
    count as their ASCII forms. */
class ProgramFilter
{
public:
    explicit ProgramFilter(const juce::String& query = {});

    /** No word: every program matches. */
    bool isEmpty() const noexcept { return terms.empty(); }
    /** Whether the program in slot (zero-based), with these texts, matches every word. */
    bool matches(const data::ProgramListTexts& texts, int slot) const;

private:
    struct Term
    {
        enum class Kind
        {
            text,
            numbers,
            liked
        };
        Kind kind = Kind::text;
        juce::String text;
        int first = 0;
        int last = 0;
    };

    static Term parse(const juce::String& word);
    static bool matchesText(const data::ProgramListTexts& texts, const juce::String& word);

    std::vector<Term> terms;
};
} // namespace solmira::application
