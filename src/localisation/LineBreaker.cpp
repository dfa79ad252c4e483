/*
 * Splits text into lines of a measured width. Each paragraph, taken from the text's line feeds, is
 * cut into unbreakable pieces wherever mayBreakBetween() allows, and the pieces are then packed
 * greedily into lines. Spaces stay at the end of the piece they follow, so they never start a
 * line; fits() and the line ends trim them away. A piece that alone exceeds the width is cut
 * character by character.
 */
#include "localisation/LineBreaker.h"

namespace solmira::localisation
{
namespace
{
bool isJapanese(juce::juce_wchar c)
{
    return (c >= 0x3000 && c <= 0x30ff)     // punctuation, hiragana, katakana
           || (c >= 0x3400 && c <= 0x9fff)  // ideographs
           || (c >= 0xf900 && c <= 0xfaff)  // compatibility ideographs
           || (c >= 0xff00 && c <= 0xffef); // full-width forms
}

bool mayNotStartALine(juce::juce_wchar c)
{
    // These are the characters that may not begin a line, written in UTF-8 and tested one code
    // point at a time.
    static const juce::String closing = juce::CharPointer_UTF8(
        "\xe3\x80\x81\xe3\x80\x82\xef\xbc\x8c\xef\xbc\x8e\xe3\x83\xbb\xef\xbc\x9a\xef\xbc\x9b\xef\xbc\x9f\xef\xbc\x81"
        "\xe3\x83\xbc\xe2\x80\xa6\xe2\x80\xa5\xef\xbc\x89\xe3\x80\x8d\xe3\x80\x8f\xe3\x80\x91\xe3\x80\x95\xe3\x80\x89"
        "\xe3\x80\x8b\xe2\x80\x99\xe2\x80\x9d\xe3\x81\x81\xe3\x81\x83\xe3\x81\x85\xe3\x81\x87\xe3\x81\x89\xe3\x81\xa3"
        "\xe3\x82\x83\xe3\x82\x85\xe3\x82\x87\xe3\x82\x8e\xe3\x82\xa1\xe3\x82\xa3\xe3\x82\xa5\xe3\x82\xa7\xe3\x82\xa9"
        "\xe3\x83\x83\xe3\x83\xa3\xe3\x83\xa5\xe3\x83\xa7\xe3\x83\xae\xe3\x83\xb5\xe3\x83\xb6\xe3\x80\x85"
        ",.!?:;)]}");
    return closing.containsChar(c);
}

bool mayNotEndALine(juce::juce_wchar c)
{
    static const juce::String opening = juce::CharPointer_UTF8(
        "\xef\xbc\x88\xe3\x80\x8c\xe3\x80\x8e\xe3\x80\x90\xe3\x80\x94\xe3\x80\x88\xe3\x80\x8a\xe2\x80\x98\xe2\x80\x9c"
        "([{");
    return opening.containsChar(c);
}
} // namespace

LineBreaker::LineBreaker(Measure measureToUse, float lineWidth)
    : measure(std::move(measureToUse))
    , width(lineWidth)
{
}

bool LineBreaker::mayBreakBetween(juce::juce_wchar before, juce::juce_wchar after)
{
    // The prohibitions come first. Between "a" and " " there is no break, because a space may not
    // start a line. Between " " and "b" a break is allowed, because the character before is
    // whitespace.
    if (mayNotStartALine(after) || mayNotEndALine(before) || juce::CharacterFunctions::isWhitespace(after))
        return false;
    // Two Latin letters never break, which keeps English words whole; one Japanese character on
    // either side is enough for a break.
    return juce::CharacterFunctions::isWhitespace(before) || isJapanese(before) || isJapanese(after);
}

juce::StringArray LineBreaker::breakLines(const juce::String& text) const
{
    juce::StringArray lines;
    // Each paragraph starts a new line, and an empty paragraph still adds one empty line.
    for (const auto& paragraph : juce::StringArray::fromLines(text))
        breakParagraph(paragraph, lines);
    return lines;
}

juce::String LineBreaker::withLineFeeds(const juce::String& text) const
{
    return breakLines(text).joinIntoString("\n");
}

void LineBreaker::breakParagraph(const juce::String& paragraph, juce::StringArray& lines) const
{
    // The paragraph in pieces that may not be broken, each with the spaces that follow it.
    juce::StringArray pieces;
    juce::String piece;
    for (auto p = paragraph.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        piece += c;
        // The test runs only between two characters; the final piece is added after the loop.
        if (!p.isEmpty() && mayBreakBetween(c, *p))
            pieces.add(std::exchange(piece, {}));
    }
    pieces.add(piece);

    juce::String line;
    for (auto next : pieces)
    {
        // This packing is greedy: a piece that does not fit onto the current line starts a new
        // one, while an empty line accepts any piece, leaving an over-wide one to the loop below.
        if (line.isNotEmpty() && !fits(line + next))
        {
            lines.add(line.trimEnd());
            line = {};
        }
        // Alone too wide: cut where it overflows.
        while (!fits(next) && next.length() > 1)
        {
            // The cut grows while one more character fits and is at least one character, so the
            // loop always advances. If three characters fit, a seven-character piece gives lines
            // of 3 and 3, and 1 character carries on into the current line.
            auto cut = 1;
            while (cut < next.length() && fits(next.substring(0, cut + 1)))
                ++cut;
            lines.add(next.substring(0, cut).trimEnd());
            next = next.substring(cut);
        }
        line += next;
    }
    // The last line is always added, even when empty, so an empty paragraph keeps its blank line.
    lines.add(line.trimEnd());
}
} // namespace solmira::localisation
