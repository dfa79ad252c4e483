/*
 * Parses one-based numbers and ranges separated by commas into zero-based slots, sorted and each
 * listed once. Any bad part empties the list and leaves it invalid.
 */
#include "ProgramNumberList.h"

#include <algorithm>

namespace solmira::cli
{
namespace
{
// A number of 1 to count written in decimal digits only; 0 when it is anything else.
int numberOf(const juce::String& text, int count)
{
    const auto trimmed = text.trim();
    // Surrounding spaces are trimmed. A sign such as "-3" or "+3" fails the digit check, and the
    // six-digit limit keeps the value well inside int range.
    if (trimmed.isEmpty() || !trimmed.containsOnly("0123456789") || trimmed.length() > 6)
        return 0;
    const auto number = trimmed.getIntValue();
    return number >= 1 && number <= count ? number : 0;
}
} // namespace

ProgramNumberList::ProgramNumberList(const juce::String& text, int count)
{
    const auto parts = juce::StringArray::fromTokens(text, ",", "");
    if (parts.isEmpty())
        return;

    for (const auto& part : parts)
    {
        const auto first = numberOf(part.upToFirstOccurrenceOf("-", false, false), count);
        // Only the first hyphen splits a part. "3-5" gives 3 to 5, "5-3" fails because last is
        // below first, "3-" fails because last is 0, and "2-4-6" fails because "4-6" is not all
        // digits.
        const auto last = part.contains("-") ? numberOf(part.fromFirstOccurrenceOf("-", false, false), count) : first;
        if (first == 0 || last == 0 || last < first)
        {
            slots.clear();
            return;
        }
        // Overlapping parts are allowed: "1-3,2" pushes 0, 1, 2, 1, which sorting and unique
        // reduce to 0, 1, 2.
        for (int number = first; number <= last; ++number)
            slots.push_back(number - 1);
    }
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    valid = true;
}
} // namespace solmira::cli
