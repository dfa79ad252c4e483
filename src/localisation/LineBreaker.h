#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace solmira::localisation
{
/** Breaks text into lines no wider than a width, where the language allows a break: at spaces, as
    in English, and between two characters of which one is Japanese, as Japanese is written without
    spaces; never before closing punctuation, small kana or the long vowel mark, nor after an
    opening bracket. Line feeds in the text are kept. A word wider than a whole line is cut where it
    overflows. The framework breaks only at spaces, which leaves a Japanese sentence on one line or
    cut anywhere. */
class LineBreaker
{
public:
    /** The width of a piece of text as it will be drawn. */
    using Measure = std::function<float(const juce::String&)>;

    LineBreaker(Measure measure, float width);

    juce::StringArray breakLines(const juce::String& text) const;
    /** The lines joined with line feeds, for a text box or a label that breaks only at them. */
    juce::String withLineFeeds(const juce::String& text) const;

    /** Whether a line may end between before and after. */
    static bool mayBreakBetween(juce::juce_wchar before, juce::juce_wchar after);

private:
    void breakParagraph(const juce::String& paragraph, juce::StringArray& lines) const;
    bool fits(const juce::String& line) const { return measure(line.trimEnd()) <= width; }

    Measure measure;
    float width;
};
} // namespace solmira::localisation
