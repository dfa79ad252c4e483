/*
 * Builds the text lines of exported Scala files. Note entries become whole cents, and the ".scl"
 * degrees are laid out relative to note 0, with note 0's absolute pitch kept in an offset comment.
 * The ".kbm" lines form an identity map whose reference note and frequency reproduce that offset.
 * Writers call scaleLines first, keep note 0's pitch, and pass it to mapLines later.
 */
#include "file/scala/ScalaExportText.h"

#include "data/tuning/TuningNote.h"
#include "file/scala/ScalaText.h"

#include <cmath>

namespace solmira::file
{
namespace
{
// In a ".scl" file the first line that is not a comment is the description, so this text must not
// start with "!". The ".kbm" heading must be a comment, because that format's first value is the
// map size.
constexpr const char* description = " Export belvarine Librarian File";
constexpr const char* mapDescription = "! Export belvarine Librarian File";
constexpr int centsPerSemitone = 100;
constexpr int middleNote = 60;
constexpr int concertPitchNote = 69;
constexpr double concertPitchHz = 440.0;

juce::String degreeLine(double cents)
{
    return " " + ScalaText::formatNumber(cents);
}
} // namespace

int ScalaExportText::pitchInCents(int semitone, int fraction) noexcept
{
    constexpr int units = data::TuningNote::fractionUnitsPerSemitone;
    // Adding half a semitone's units before the integer division rounds a non-negative fraction
    // half up; with U units, fraction U/2 gives (100 × U/2 + U/2) / U = 50 cents.
    return semitone * centsPerSemitone + (fraction * centsPerSemitone + units / 2) / units;
}

juce::StringArray ScalaExportText::scaleLines(const std::vector<int>& notePitchesCents, int periodCents)
{
    // The count line holds all n notes, while only n - 1 note degrees follow; the period line
    // makes up the nth degree.
    juce::StringArray lines{"!", description, juce::String(static_cast<int>(notePitchesCents.size())), "!"};
    const int noteZero = notePitchesCents.empty() ? 0 : notePitchesCents.front();
    for (size_t note = 1; note < notePitchesCents.size(); ++note)
        lines.add(degreeLine(notePitchesCents[note] - noteZero));
    lines.add(degreeLine(periodCents));
    // The offset is a comment line, which Scala readers skip; it records the absolute pitch that
    // the matching ".kbm" reproduces.
    lines.add("! Offset:" + ScalaText::formatNumber(noteZero));
    return lines;
}

juce::StringArray ScalaExportText::mapLines(int mapSize, double noteZeroCents)
{
    // Whole semitones of note 0 move the reference note away from 69, and the remaining fraction
    // raises or lowers 440 Hz. For example, 250 cents gives reference note 67 at 440 × 2^(0.5/12)
    // ≈ 452.89 Hz. Because trunc rounds toward zero, -250 cents gives note 71 below 440 Hz.
    const double semitones = noteZeroCents / centsPerSemitone;
    const double wholeSemitones = std::trunc(semitones);
    const double frequency = concertPitchHz * std::pow(2.0, (semitones - wholeSemitones) / 12.0);

    juce::StringArray lines{mapDescription,
                            "! Size of map:",
                            juce::String(mapSize),
                            "! First MIDI note number to retune:",
                            "0",
                            "! Last MIDI note number to retune:",
                            "127",
                            "! Middle note where scale degree 0 is mapped to:",
                            juce::String(middleNote),
                            "! Reference note for which frequency is given:",
                            " " + juce::String(concertPitchNote - static_cast<int>(wholeSemitones)),
                            "! Frequency to tune the above note to (floating point e,g 440.0):",
                            " " + ScalaText::formatNumber(frequency),
                            "! Scale degree to consider as formal octave:",
                            juce::String(mapSize),
                            "! Mapping."};
    // Key k maps to degree k, and the formal octave degree written above equals the map size.
    for (int key = 0; key < mapSize; ++key)
        lines.add(" " + juce::String(key));
    return lines;
}
} // namespace solmira::file
