/*
 * Checks LineBreaker, which splits text into lines no wider than a given width using a measuring
 * function it is handed, on English, Japanese and mixed text. Widths here are character counts,
 * and results are compared joined with "|" so that empty lines and line order show in a failure.
 */
#include "localisation/LineBreaker.h"

#include <gtest/gtest.h>

namespace
{
using solmira::localisation::LineBreaker;

// Every character one unit wide, so that the widths in the table are character counts.
juce::StringArray breakAt(const char* text, float width)
{
    const LineBreaker breaker([](const juce::String& piece) { return (float) piece.length(); }, width);
    return breaker.breakLines(juce::CharPointer_UTF8(text));
}

juce::StringArray lines(std::initializer_list<const char*> texts)
{
    juce::StringArray result;
    for (const auto* text : texts)
        result.add(juce::CharPointer_UTF8(text));
    return result;
}

TEST(LineBreakerTest, BreaksWhereEachLanguageAllows)
{
    const struct
    {
        const char* what;
        const char* text;
        float width;
        juce::StringArray expected;
    } cases[] = {
        {"English at spaces", "the quick brown fox", 10, lines({"the quick", "brown fox"})},
        {"Japanese between characters, never before the full stop or inside a long vowel",
         "どのポートにも見つかりません。ケーブルを確認", 8,
         lines({"どのポートにも見", "つかりません。", "ケーブルを確認"})},
        {"never after an opening bracket nor before a closing one", "設定で「ポート」を選ぶ", 4,
         lines({"設定で", "「ポー", "ト」を選", "ぶ"})},
        {"Latin words inside Japanese stay whole", "MIDI ポートで solmira を探しています", 12,
         lines({"MIDI ポートで", "solmira を探して", "います"})},
        {"a word wider than a line is cut where it overflows", "abcdefghijkl", 5, lines({"abcde", "fghij", "kl"})},
        {"line feeds are kept", "one\n\ntwo", 10, lines({"one", "", "two"})},
        {"a text that fits is one line", "短い", 10, lines({"短い"})},
    };
    // In the bracket case the first line holds three of four characters, because 「 may not end a
    // line and moves on with the word it opens.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(breakAt(c.text, c.width).joinIntoString("|"), c.expected.joinIntoString("|"));
    }
}
} // namespace
