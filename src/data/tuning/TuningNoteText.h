#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** The texts of a shown note value, as the tuning editor's note boxes write them; the command line
    uses the same so that both agree.
*/
struct TuningNoteText
{
    /** A scale tuning note: the value clamped to 0 ... 127, then its two-character note name and
        the octave number value / 12 - 1 ("C 4" for 60, "C -1" for 0, "G 9" for 127). */
    static juce::String scaleNote(int shownNote);

    /** An octave tuning note offset from C: the value clamped to -12 ... 23, then the note name and
        "-" below the octave, "+" above it, " " within it ("C#+" for 13, "B -" for -1). */
    static juce::String octaveNote(int shownNote);

    /** A typed octave note: the first letter A to G (either case) names the note, "#" raises C, D, F,
        G and A, a "-" before any "+" lowers it an octave and a "+" before any "-" raises it one; the
        result is clamped to -12 ... 23. No letter gives 0. */
    static int parseOctaveNote(const juce::String& text);

    /** A typed scale note: the note as for octaves, then the digits form the octave number (a "-"
        makes it negative); (octave + 1) * 12 + note clamped to 0 ... 127. No letter gives 0. */
    static int parseScaleNote(const juce::String& text);

    /** A typed cent value: leading "+" signs dropped, then only "0123456789.,-" kept and read as a
        number, rounded toward zero and clamped to -50 ... 49. */
    static int parseCent(const juce::String& text);
};
} // namespace solmira::data
