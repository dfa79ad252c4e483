/*
 * Parses ".scl" text into degree pitches in semitones and looks them up by degree. parse moves a
 * cursor over the lines that skips comment lines. The first remaining line is the description;
 * blank lines are then skipped until the note count. After that, parsePitch turns each non-blank
 * line into a pitch until the count, capped at maxDegrees, is reached. Every failure sets problem
 * to a line number and reason and returns nothing.
 */
#include "file/scala/ScalaScale.h"

#include "file/scala/ScalaText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solmira::file
{
namespace
{
constexpr double semitonesPerOctave = 12.0;
constexpr double centsPerSemitone = 100.0;

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// The note count: the leading digits of the line; larger counts than any scale are saturated.
std::optional<int> parseCount(const std::string& text)
{
    // Characters after the leading digits are ignored, so "12 notes" counts 12.
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;
    long long count = 0;
    for (size_t i = 0; i < text.size() && isDigit(text[i]); ++i)
        count = std::min<long long>(count * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    return static_cast<int>(count);
}
} // namespace

double ScalaScale::pitchOf(int degree) const noexcept
{
    // Degree 0, and any degree outside 1 to size(), gives 0.
    return degree >= 1 && degree <= size() ? degrees[static_cast<size_t>(degree - 1)] : 0.0;
}

std::optional<double> ScalaScale::parsePitch(const std::string& line)
{
    const auto text = ScalaText::withoutLeadingBlanks(line);
    const bool negative = !text.empty() && text.front() == '-';
    const auto start = negative ? size_t{1} : size_t{0};

    // The number ends where none of its characters follows; files of other tools glue comments
    // to it ("21/20!C#", "1091.! B").
    auto end = start;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == '/'))
        ++end;
    // For example, "--5" and "100.0-5" are refused here rather than cut short at the sign.
    if (end < text.size() && (text[end] == '-' || text[end] == '+'))
        return std::nullopt; // a second sign, or a sign after digits
    const auto number = text.substr(start, end - start);

    int points = 0;
    int slashes = 0;
    for (const char c : number)
    {
        if (c == '.')
            ++points;
        else if (c == '/')
            ++slashes;
    }
    // A number with both a "." and a "/", or two of either, is refused; e.g. "3/2.0" or "1.2.3".
    if (number.empty() || points + slashes > 1)
        return std::nullopt;

    double semitones = 0.0;
    if (points == 1)
    {
        if (number == ".")
            return std::nullopt;
        const auto cents = ScalaText::parseDecimal(number);
        if (!cents)
            return std::nullopt;
        // A pitch in cents becomes semitones; e.g. "701.955" gives 7.01955.
        semitones = *cents / centsPerSemitone;
    }
    else
    {
        const auto slash = number.find('/');
        const auto numerator = ScalaText::parseDecimal(number.substr(0, slash));
        const auto denominator =
            slash == std::string::npos ? std::optional<double>(1.0) : ScalaText::parseDecimal(number.substr(slash + 1));
        if (!numerator || !denominator || *numerator <= 0.0 || *denominator <= 0.0)
            return std::nullopt;
        // A ratio becomes 12 × log2(a/b) semitones; e.g. 3/2 gives about 7.02, and the integer 2
        // gives 12. Zero parts were refused above, before the logarithm.
        semitones = semitonesPerOctave * (std::log2(*numerator) - std::log2(*denominator));
    }
    return negative ? -semitones : semitones;
}

std::optional<ScalaScale> ScalaScale::parse(const juce::MemoryBlock& bytes, juce::String& problem)
{
    const auto lines = ScalaText::splitLines(bytes);
    size_t index = 0;
    auto nextNonComment = [&]() -> const std::string*
    {
        while (index < lines.size() && ScalaText::isComment(lines[index]))
            ++index;
        return index < lines.size() ? &lines[index++] : nullptr;
    };
    auto fail = [&](const juce::String& reason) -> std::optional<ScalaScale>
    {
        problem = "line " + juce::String(static_cast<int>(index)) + ": " + reason;
        return std::nullopt;
    };

    // The description line is consumed even when it is empty, and its text is not kept.
    if (nextNonComment() == nullptr)
        return fail("no description line");

    std::optional<int> count;
    while (!count)
    {
        const auto* line = nextNonComment();
        if (line == nullptr)
            return fail("no note count");
        const auto text = ScalaText::withoutLeadingBlanks(*line);
        if (text.empty())
            continue;
        count = parseCount(text);
        if (!count)
            return fail("the note count is not a number");
    }

    ScalaScale scale;
    // For counts above maxDegrees, only the first maxDegrees pitches are read and the rest of the
    // file is ignored.
    const int expected = std::min(*count, maxDegrees);
    while (scale.size() < expected)
    {
        const auto* line = nextNonComment();
        // A file with fewer pitch lines than its count is refused rather than giving a shorter
        // scale.
        if (line == nullptr)
            return fail("expected " + juce::String(expected) + " pitch lines, found " + juce::String(scale.size()));
        if (ScalaText::withoutLeadingBlanks(*line).empty())
            continue; // other tools skip empty lines among the pitches as they skip comments
        const auto pitch = parsePitch(*line);
        if (!pitch)
            return fail("not a pitch in cents or a ratio");
        scale.degrees.push_back(*pitch);
    }
    return scale;
}
} // namespace solmira::file
