/*
 * The constructor parses the query once into terms, and matches() requires every term to match, so
 * a query without words matches every program. The query is first turned into ASCII forms and then
 * split on spaces and tabs. Each word becomes a liked, number-range or text term.
 */
#include "application/programlist/ProgramFilter.h"

namespace solmira::application
{
namespace
{
/** Full-width ASCII forms (U+FF01 to U+FF5E) and the ideographic space as their ASCII forms. */
juce::String withHalfWidthForms(const juce::String& text)
{
    juce::String result;
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (c >= 0xff01 && c <= 0xff5e)
            result += (juce::juce_wchar)(c - 0xff01 + 0x21);
        else if (c == 0x3000)
            result += ' ';
        else
            result += c;
    }
    return result;
}

bool isNumber(const juce::String& text)
{
    return text.isNotEmpty() && text.length() <= 4 && text.containsOnly("0123456789");
}
} // namespace

ProgramFilter::ProgramFilter(const juce::String& query)
{
    juce::StringArray words;
    words.addTokens(withHalfWidthForms(query), " \t", "");
    words.removeEmptyStrings();
    for (const auto& word : words)
        terms.push_back(parse(word));
}

ProgramFilter::Term ProgramFilter::parse(const juce::String& word)
{
    Term term;
    term.text = word;
    if (word == "@")
    {
        term.kind = Term::Kind::liked;
        return term;
    }
    const auto from = word.upToFirstOccurrenceOf("-", false, false);
    const auto to = word.fromFirstOccurrenceOf("-", false, false);
    // A range is one to four digits, or two such numbers joined by one hyphen. A word such as
    // "12-" or "1-2-3" stays a text term. A numeric word is never searched in the texts.
    if (isNumber(word) || (isNumber(from) && isNumber(to)))
    {
        term.kind = Term::Kind::numbers;
        term.first = from.getIntValue();
        // With no hyphen, upToFirstOccurrenceOf returns the whole word, so a lone number becomes a
        // range of one. "50-1" is swapped to the range 1 to 50.
        term.last = word.contains("-") ? to.getIntValue() : term.first;
        if (term.first > term.last)
            std::swap(term.first, term.last);
    }
    return term;
}

bool ProgramFilter::matchesText(const data::ProgramListTexts& texts, const juce::String& word)
{
    for (const auto* text :
         {&texts.name, &texts.category, &texts.timbre, &texts.vco1, &texts.vco2, &texts.multi, &texts.microtuning})
        if (text->containsIgnoreCase(word))
            return true;
    return false;
}

bool ProgramFilter::matches(const data::ProgramListTexts& texts, int slot) const
{
    for (const auto& term : terms)
    {
        // Ranges count from one, so "0" matches no program and "1-3" matches slots 0 to 2.
        const auto number = slot + 1;
        const auto matched = term.kind == Term::Kind::liked     ? texts.like == "@"
                             : term.kind == Term::Kind::numbers ? number >= term.first && number <= term.last
                                                                : matchesText(texts, term.text);
        if (!matched)
            return false;
    }
    return true;
}
} // namespace solmira::application
