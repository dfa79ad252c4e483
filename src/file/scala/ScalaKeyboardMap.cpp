/*
 * Parses ".kbm" text into a ScalaKeyboardMap and answers degree lookups for map keys. Parsing
 * takes one token from each line that is neither blank nor a comment, in a fixed order: size,
 * first, last and middle note, reference note, reference frequency, formal octave degree, then up
 * to size mapping entries. On any failure it records the line number and reason in problem and
 * returns nothing. A file that ends before all mapping entries is accepted, and the missing keys
 * stay unmapped.
 */
#include "file/scala/ScalaKeyboardMap.h"

#include "file/scala/ScalaText.h"

#include <limits>

namespace solmira::file
{
int ScalaKeyboardMap::degreeOf(int key) const noexcept
{
    // Negative keys and keys beyond a short mapping list both yield unmapped.
    return juce::isPositiveAndBelow(key, static_cast<int>(mapping.size())) ? mapping[static_cast<size_t>(key)]
                                                                           : unmapped;
}

std::optional<ScalaKeyboardMap> ScalaKeyboardMap::parse(const juce::MemoryBlock& bytes, juce::String& problem)
{
    const auto lines = ScalaText::splitLines(bytes);
    size_t index = 0;
    // The first token of the next line that is neither a comment nor blank.
    auto nextToken = [&]() -> std::optional<std::string>
    {
        for (; index < lines.size(); ++index)
        {
            const auto text = ScalaText::withoutLeadingBlanks(lines[index]);
            // Only a "!" in the first column marks a comment; an indented "!" line is read as a
            // token.
            if (!text.empty() && !ScalaText::isComment(lines[index]))
            {
                ++index;
                return ScalaText::firstToken(text);
            }
        }
        return std::nullopt;
    };
    auto fail = [&](const juce::String& reason) -> std::optional<ScalaKeyboardMap>
    {
        problem = "line " + juce::String(static_cast<int>(index)) + ": " + reason;
        return std::nullopt;
    };
    auto nextInteger = [&](int& target, int minimum, const char* what)
    {
        const auto token = nextToken();
        const auto value = token ? ScalaText::parseInteger(*token) : std::nullopt;
        if (!value || *value < minimum)
        {
            problem = "line " + juce::String(static_cast<int>(index)) + ": " + what + " expected";
            return false;
        }
        target = *value;
        return true;
    };

    ScalaKeyboardMap map;
    // Using the lowest int as the minimum lets these note fields take any value, negative ones
    // included.
    constexpr int anyValue = std::numeric_limits<int>::min();
    // A size of 0 parses, but it yields a map that isLoaded reports as not loaded.
    if (!nextInteger(map.size, 0, "map size"))
        return std::nullopt;
    if (map.size > maxSize)
        return fail("map size of at most " + juce::String(maxSize) + " keys expected");
    if (!nextInteger(map.firstNote, anyValue, "first note") || !nextInteger(map.lastNote, anyValue, "last note") ||
        !nextInteger(map.middleNote, anyValue, "middle note") ||
        !nextInteger(map.referenceNote, anyValue, "reference note"))
        return std::nullopt;

    const auto frequencyToken = nextToken();
    const auto frequency = frequencyToken ? ScalaText::parseDecimal(*frequencyToken) : std::nullopt;
    // A frequency of zero or below fails, as does a missing or non-numeric token.
    if (!frequency || *frequency <= 0.0)
        return fail("reference frequency above 0 expected");
    map.referenceFrequency = *frequency;

    if (!nextInteger(map.octaveDegree, 0, "formal octave degree"))
        return std::nullopt;

    // Reading stops after size entries or at the end of the file; any lines after the last entry
    // are ignored.
    while (static_cast<int>(map.mapping.size()) < map.size)
    {
        const auto token = nextToken();
        if (!token)
            break;
        if (*token == "x" || *token == "X")
        {
            map.mapping.push_back(unmapped);
            continue;
        }
        const auto degree = ScalaText::parseInteger(*token);
        // Degrees are only checked to be non-negative here; they are not compared with any scale
        // size in this parser.
        if (!degree || *degree < 0)
            return fail("scale degree or \"x\" expected");
        map.mapping.push_back(*degree);
    }
    return map;
}
} // namespace solmira::file
