/*
 * Turns a Scala scale and an optional keyboard map into the semitone entries of a 128-note scale
 * tuning or a 12-note octave tuning. compute works on a copy and asks pitchOfKey for each note's
 * pitch. setScaleNote or setOctNote clamp that pitch and split it with encode. The copy goes back
 * only when no note was invalid.
 */
#include "file/scala/ScalaTuning.h"

#include <cmath>

namespace solmira::file
{
namespace
{
constexpr int mapCentreKey = 60;
constexpr int concertPitchNote = 69;
constexpr double concertPitchHz = 440.0;
constexpr double semitonesPerOctave = 12.0;

constexpr double scaleLowest = 0.0;
constexpr double scaleTop = 127.5;
constexpr double scaleHighest = 127.49;
constexpr double octLowest = -12.5;
constexpr double octTop = 23.5;
constexpr double octHighest = 23.49;

enum class NoteOutcome
{
    pitched,
    silent,
    invalid
};

// Rounds toward negative infinity. floorDiv(-1, 12) has quotient 0 and remainder -1 with differing
// signs, so it returns -1. A negative position thus keeps a degree from 0 to n - 1.
juce::int64 floorDiv(juce::int64 a, juce::int64 b) noexcept
{
    const auto quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// The pitch of a key in semitones, as described in the class comment.
NoteOutcome pitchOfKey(const ScalaScale& scale, const ScalaKeyboardMap& map, bool useMap, int key, double& pitch)
{
    if (!useMap)
    {
        const int n = scale.size();
        // With n 12, key 13 gives 1 period plus degree 1; compute never calls this with an empty
        // scale, so n is not 0.
        pitch = static_cast<double>(floorDiv(key, n)) * scale.pitchOf(n) +
                scale.pitchOf(static_cast<int>(key - floorDiv(key, n) * n));
        return NoteOutcome::pitched;
    }

    // In 64 bits so the sum cannot overflow; middle note 60, map size 12 and key 61 give position
    // 61, octave 5 and map key 1.
    const juce::int64 position = static_cast<juce::int64>(key) - map.middleNote + mapCentreKey;
    const auto octave = floorDiv(position, map.size);
    const int degree = map.degreeOf(static_cast<int>(position - octave * map.size));
    if (degree == ScalaKeyboardMap::unmapped)
        return NoteOutcome::silent;
    // One degree at or past the formal octave aborts the whole tuning, not just this note.
    if (degree >= map.octaveDegree)
        return NoteOutcome::invalid;
    pitch = static_cast<double>(octave) * scale.pitchOf(map.octaveDegree) + ScalaTuning::baseOffset(map) +
            scale.pitchOf(degree);
    return NoteOutcome::pitched;
}

// Splits a limited pitch into its semitone and its fraction in 1/16384 semitone, fraction dropped.
void encode(double semitones, int& semitone, int& fraction) noexcept
{
    const double whole = std::floor(semitones);
    semitone = static_cast<int>(whole);
    // Truncated: 60.5 gives semitone 60 and half of fractionUnitsPerSemitone.
    fraction = static_cast<int>((semitones - whole) * data::TuningNote::fractionUnitsPerSemitone);
}

template <class Tuning, class SetNote>
bool compute(const ScalaScale& scale, const ScalaKeyboardMap& map, Tuning& tuning, int firstKey, int lastKey,
             SetNote setNote)
{
    // A copy, so an invalid note leaves the caller's tuning as it was.
    Tuning result(tuning);
    const bool useMap = map.isLoaded() && map.octaveDegree == scale.size();
    for (int note = 0; note < Tuning::numNotes; ++note)
    {
        double pitch = 0.0;
        auto outcome = NoteOutcome::silent;
        // An empty scale silences every note; with a map, keys outside firstKey to lastKey are
        // silent too.
        if (scale.size() > 0 && (!useMap || (note >= firstKey && note <= lastKey)))
            outcome = pitchOfKey(scale, map, useMap, note, pitch);
        if (outcome == NoteOutcome::invalid)
            return false;
        if (outcome == NoteOutcome::pitched)
            setNote(result, note, pitch);
        else
            result.setEntry(note, 0, 0);
    }
    tuning = result;
    return true;
}
} // namespace

double ScalaTuning::baseOffset(const ScalaKeyboardMap& map) noexcept
{
    // 440 Hz on note 69 gives 0; 880 Hz on note 69, or 440 Hz on note 57, gives 12.
    return semitonesPerOctave * std::log2(map.referenceFrequency / concertPitchHz) -
           (static_cast<double>(map.referenceNote) - concertPitchNote);
}

void ScalaTuning::setScaleNote(data::TuneScaleData& tuning, int note, double semitones) noexcept
{
    int semitone = 0;
    int fraction = 0;
    // Values from 127.5 up become 127.49, so the semitone stays 127.
    encode(semitones >= scaleTop ? scaleHighest : std::max(semitones, scaleLowest), semitone, fraction);
    tuning.setEntry(note, semitone, fraction);
}

void ScalaTuning::setOctNote(data::TuneOctData& tuning, int note, double semitones) noexcept
{
    int semitone = 0;
    int fraction = 0;
    encode(semitones >= octTop ? octHighest : std::max(semitones, octLowest), semitone, fraction);
    tuning.setEntry(note, semitone, fraction);
}

bool ScalaTuning::computeScale(const ScalaScale& scale, const ScalaKeyboardMap& map, data::TuneScaleData& tuning)
{
    return compute(scale, map, tuning, map.firstNote, map.lastNote, setScaleNote);
}

bool ScalaTuning::computeOct(const ScalaScale& scale, const ScalaKeyboardMap& map, data::TuneOctData& tuning)
{
    return compute(scale, map, tuning, 0, data::TuneOctData::numNotes - 1, setOctNote);
}
} // namespace solmira::file
