/*
 * Parses atoi-style text in one pass, adding up digits in 64 bits and clamping to the int range
 * only at the end.
 */
#include "data/serialization/IntegerText.h"

#include <limits>

namespace solmira::data
{
int IntegerText::parse(const juce::String& text)
{
    auto c = text.getCharPointer();
    while (c.isWhitespace())
        ++c;

    bool negative = false;
    if (*c == '+' || *c == '-')
        negative = c.getAndAdvance() == '-';

    constexpr juce::int64 limit = static_cast<juce::int64>(std::numeric_limits<int>::max()) + 1;
    juce::int64 magnitude = 0;
    while (*c >= '0' && *c <= '9')
    {
        // Capping at INT_MAX + 1 keeps "-2147483648" exact and stops overflow; for example
        // "99999999999" caps at 2147483648, then clamps to 2147483647.
        magnitude = std::min(limit, magnitude * 10 + (c.getAndAdvance() - '0'));
    }

    const auto value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        juce::jlimit<juce::int64>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value));
}
} // namespace solmira::data
