#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::file
{
/** The lines of the exported Scala files, after the first line with the file name. */
struct ScalaExportText
{
    /** The pitch of a note entry in whole cents: semitone × 100 plus the fraction in cents,
        rounded half up. The semitone is signed for octave tunings. */
    static int pitchInCents(int semitone, int fraction) noexcept;

    /** The ".scl" lines for notes whose pitches are given in cents, note 0 first: the degrees
        are the pitches of notes 1 to n-1 above note 0, then the period, then the offset line with
        the pitch of note 0. */
    static juce::StringArray scaleLines(const std::vector<int>& notePitchesCents, int periodCents);

    /** The ".kbm" lines of an identity map of mapSize keys whose reference note and frequency
        put note 0 at noteZeroCents. */
    static juce::StringArray mapLines(int mapSize, double noteZeroCents);
};
} // namespace solmira::file
