#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** The 256 names of a program's stored tuning value, and the mapping between stored values and
    the 35 tuning indices that the tuning dialog and the program list offer.

    Stored values: 0 to 22 the built-in tunings, 128 to 133 user scale tunings 1 to 6, 134 to 139
    user octave tunings 1 to 6; every other value has a placeholder name ("TUNE 24" for 23).
    Indices: 0 to 22 the built-in tunings, 23 to 28 the user scales, 29 to 34 the user octaves.
*/
struct TuningList
{
    static constexpr int size = 256;
    static constexpr int builtInCount = 23;
    static constexpr int userTuningCount = 6;
    static constexpr int firstUserScaleValue = 128;
    static constexpr int firstUserOctaveValue = firstUserScaleValue + userTuningCount;
    static constexpr int indexCount = builtInCount + 2 * userTuningCount;

    /** The name of a stored tuning value; empty outside 0 to 255. */
    static juce::String name(int storedValue);

    /** The tuning index of a stored value; any value outside the valid stored ranges gives 0. */
    static int indexOf(int storedValue) noexcept;

    /** The stored value of a tuning index; an index outside 0 to 34 gives 0 ("Equal Temp"). */
    static int storedValueOf(int index) noexcept;
};
} // namespace solmira::data
