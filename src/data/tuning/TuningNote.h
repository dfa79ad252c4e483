#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** The 3-byte note entry shared by scale and octave tunings, and its note-and-cent view.

    Byte 0 holds the semitone, bytes 1 and 2 the high and low 7 bits of a fraction F (0 to 16383)
    that raises the semitone by F / 16384 of a semitone. The view shows a pitch as the nearest
    semitone and a cent value from -50 to +49; a cent value of 50 or more (rounded) is shown as
    negative, relative to the next semitone, which the "negative" flag says.

    The flag is derived from the stored fraction on every call, so it is never stale after a record
    was replaced (loaded, undone, received).
*/
struct TuningNote
{
    static constexpr int bytesPerNote = 3;
    static constexpr int semitoneOffset = 0;
    static constexpr int fractionHighOffset = 1;
    static constexpr int fractionLowOffset = 2;

    /** F units per semitone; one cent is 163.84 units. */
    static constexpr int fractionUnitsPerSemitone = 16384;
    static constexpr int maxFraction = fractionUnitsPerSemitone - 1;
    static constexpr int minCent = -50;
    static constexpr int maxCent = 49;

    /** The fraction F of an entry, 0 to 16383. */
    static int fractionOf(const juce::uint8* entry) noexcept;

    /** The shown cent value: -50 to 0 when the flag is set, else 0 to 49. */
    static int centOf(const juce::uint8* entry) noexcept;

    /** True when the entry's cent value is shown as negative (the shown note is the semitone + 1). */
    static bool isCentNegative(const juce::uint8* entry) noexcept;

    /** Stores the cent value (clamped to -50 ... 49) in bytes 1 and 2; the semitone byte is kept. */
    static void setCent(juce::uint8* entry, int cent) noexcept;

    /** Writes all three bytes, each masked to 7 bits; the fraction is clamped to 0 ... 16383. */
    static void write(juce::uint8* entry, int semitone, int fraction) noexcept;
};
} // namespace solmira::data
