/*
 * Translates a program's stored tuning byte into a name, and converts between stored values and
 * the contiguous tuning index. Built-in values below builtInCount (23) equal their index; the user
 * values follow them in the index; any other stored value gets a generic "TUNE" name and index 0.
 */
#include "data/program/TuningList.h"

#include <cstdio>

namespace solmira::data
{
namespace
{
constexpr const char* builtInNames[] = {
    "Equal Temp", "Pure Major", "Pure Minor", "Pythagorean", "Werckmeister", "kirnberger", "Slendro", "Pelog",
    "Ionian",     "Dorian",     "Aelian",     "Major Penta", "Minor Penta",  "Reverse",    "QRL001",  "QRL002",
    "QRL003",     "QRL004",     "QRL005",     "QRL006",      "HV001",        "HV002",      "HV003",
};

static_assert(std::size(builtInNames) == TuningList::builtInCount);

// Stored values 128 to 139 are the user tunings; the tuning index follows the built-in ones.
constexpr int userIndexOffset = TuningList::firstUserScaleValue - TuningList::builtInCount;
// The last user octave value; isUserValue covers the user scales and octaves as one inclusive
// range.
constexpr int lastUserValue = TuningList::firstUserOctaveValue + TuningList::userTuningCount - 1;

bool isUserValue(int storedValue) noexcept
{
    return storedValue >= TuningList::firstUserScaleValue && storedValue <= lastUserValue;
}
} // namespace

juce::String TuningList::name(int storedValue)
{
    if (storedValue < 0 || storedValue >= size)
        return {};
    if (storedValue < builtInCount)
        return builtInNames[storedValue];
    if (storedValue >= firstUserScaleValue && storedValue < firstUserOctaveValue)
        return "UserScale" + juce::String(storedValue - firstUserScaleValue + 1);
    if (isUserValue(storedValue))
        return "UserOctave" + juce::String(storedValue - firstUserOctaveValue + 1);

    char text[8];
    // Width 3 pads the one-based number, so stored value 30 gives "TUNE 31".
    std::snprintf(text, sizeof(text), "TUNE%3d", storedValue + 1);
    return text;
}

int TuningList::indexOf(int storedValue) noexcept
{
    if (storedValue >= 0 && storedValue < builtInCount)
        return storedValue;
    if (isUserValue(storedValue))
        return storedValue - userIndexOffset;
    // Unknown values fall back to index 0, the first built-in tuning; storedValueOf likewise maps
    // an invalid index to 0.
    return 0;
}

int TuningList::storedValueOf(int index) noexcept
{
    if (index >= 0 && index < builtInCount)
        return index;
    if (index >= builtInCount && index < indexCount)
        return index + userIndexOffset;
    return 0;
}
} // namespace solmira::data
