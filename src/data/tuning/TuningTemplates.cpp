#include "data/tuning/TuningTemplates.h"

#include <array>

namespace solmira::data
{
namespace
{
/** Pitches below are in hundredths of a cent: 10000 is one semitone. */
constexpr int semitone = 10000;
constexpr int octave = 12 * semitone;
constexpr int middleC = 60;
constexpr int highestNote = TuneScaleData::numNotes - 1;

enum class Layout
{
    /** Every octave of keys repeats the degrees above the C that begins it (degree k for key k). */
    perOctave,
    /** Consecutive keys play consecutive degrees of the scale, counted from note 60 in both directions. */
    perDegree
};

/** One template: the degrees of one period of the scale and the span after which they repeat, or,
    when equalSteps is not 0, that many equal steps per period. */
struct TemplateDefinition
{
    Layout layout;
    int period;
    int equalSteps;
    int numDegrees;
    std::array<int, 12> degrees;
};

// clang-format off
constexpr std::array<TemplateDefinition, TuningTemplates::count> definitions { {
    // 0 "Equal Temp": twelve-tone equal temperament, every note as it is.
    { Layout::perDegree, semitone, 1, 0, {} },
    // 1 "Pure Major": just intonation on C as the tuning list gives it, in whole cents.
    { Layout::perOctave, octave, 0, 12, { 0, 7000, 20400, 31500, 38600, 49800, 56800, 70200, 77200, 88400, 101700, 108800 } },
    // 2 "Pure Minor": 5-limit just intonation on C minor: 16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8.
    { Layout::perOctave, octave, 0, 12, { 0, 11173, 20391, 31564, 38631, 49804, 59022, 70196, 81369, 88436, 101760, 108827 } },
    // 3 "Pythagorean": a chain of pure 3/2 fifths from Eb to G#, the wolf fifth between G# and Eb.
    { Layout::perOctave, octave, 0, 12, { 0, 11369, 20391, 29413, 40782, 49804, 61173, 70196, 81564, 90587, 99609, 110978 } },
    // 4 "Werckmeister": Werckmeister III (1691), fifths C-G-D-A and B-F# narrowed by a quarter Pythagorean comma.
    { Layout::perOctave, octave, 0, 12, { 0, 9022, 19218, 29413, 39022, 49804, 58827, 69609, 79218, 88827, 99609, 109218 } },
    // 5 "kirnberger": Kirnberger III (1779), pure 5/4 on C-E shared by the quarter-comma fifths C-G-D-A-E.
    { Layout::perOctave, octave, 0, 12, { 0, 9022, 19316, 29413, 38631, 49804, 59022, 69658, 79218, 88974, 99609, 108827 } },
    // 6 "Slendro": the Javanese five-tone scale as five equal steps of 240 cents, one per key.
    { Layout::perDegree, octave, 0, 5, { 0, 24000, 48000, 72000, 96000 } },
    // 7 "Pelog": the Javanese seven-tone scale as degrees 0 1 2 4 5 6 7 of nine equal steps, one per key.
    { Layout::perDegree, octave, 0, 7, { 0, 13333, 26667, 53333, 66667, 80000, 93333 } },
    // 8 "Ionian": the major mode, one degree per key from C.
    { Layout::perDegree, octave, 0, 7, { 0, 20000, 40000, 50000, 70000, 90000, 110000 } },
    // 9 "Dorian": the Dorian mode on C, one degree per key.
    { Layout::perDegree, octave, 0, 7, { 0, 20000, 30000, 50000, 70000, 90000, 100000 } },
    // 10 "Aelian": the Aeolian (natural minor) mode on C, one degree per key.
    { Layout::perDegree, octave, 0, 7, { 0, 20000, 30000, 50000, 70000, 80000, 100000 } },
    // 11 "Major Penta": the major pentatonic scale C D E G A, one degree per key.
    { Layout::perDegree, octave, 0, 5, { 0, 20000, 40000, 70000, 90000 } },
    // 12 "Minor Penta": the minor pentatonic scale C Eb F G Bb, one degree per key.
    { Layout::perDegree, octave, 0, 5, { 0, 30000, 50000, 70000, 100000 } },
    // 13 "Reverse": the keyboard mirrored around middle C, each key up plays a semitone down.
    { Layout::perDegree, -semitone, 1, 0, {} },
    // "QRL001" to "QRL006": microtonal keyboards, one equal step per key from middle C.
    // 14 "QRL001": quarter tones, 24 equal steps per octave (50 cents).
    { Layout::perDegree, octave, 24, 0, {} },
    // 15 "QRL002": 19 equal steps per octave (63.2 cents), near-just minor thirds.
    { Layout::perDegree, octave, 19, 0, {} },
    // 16 "QRL003": 31 equal steps per octave (38.7 cents), close to quarter-comma meantone.
    { Layout::perDegree, octave, 31, 0, {} },
    // 17 "QRL004": 17 equal steps per octave (70.6 cents).
    { Layout::perDegree, octave, 17, 0, {} },
    // 18 "QRL005": 22 equal steps per octave (54.5 cents).
    { Layout::perDegree, octave, 22, 0, {} },
    // 19 "QRL006": Bohlen-Pierce, 13 equal steps per 3/1 twelfth of 1901.96 cents (146.3 cents).
    { Layout::perDegree, 190196, 13, 0, {} },
    // "HV001" to "HV003": harmonic voicings, each octave of keys laid out on one series of C.
    // 20 "HV001": keys C to B play undertones 12 down to 1 of the C above their octave (12 - 1200 log2(12 - k)).
    { Layout::perOctave, octave, 0, 12, { -310196, -295132, -278631, -260391, -240000, -216883, -190196, -158631, -120000, -70196, 0, 120000 } },
    // 21 "HV002": keys C to B play harmonics 1 to 12 of the C two octaves below (1200 log2(k + 1) - 2400).
    { Layout::perOctave, octave, 0, 12, { -240000, -120000, -49804, 0, 38631, 70196, 96883, 120000, 140391, 158631, 175132, 190196 } },
    // 22 "HV003": the harmonic scale, partials 16 17 18 19 20 21 23 24 25 27 29 30 of C, nearest to each key.
    { Layout::perOctave, octave, 0, 12, { 0, 10496, 20391, 29751, 38631, 47078, 62827, 70196, 77263, 90587, 102958, 108827 } },
} };
// clang-format on

int floorDiv(int value, int divisor) noexcept
{
    const auto quotient = value / divisor;
    return (value % divisor != 0 && ((value < 0) != (divisor < 0))) ? quotient - 1 : quotient;
}

/** The degree at a position of the scale, counted from its first degree, as a pitch offset. */
int degreeOffset(const TemplateDefinition& definition, int position) noexcept
{
    if (definition.equalSteps != 0)
        return floorDiv(2 * position * definition.period + definition.equalSteps, 2 * definition.equalSteps);

    const auto cycle = floorDiv(position, definition.numDegrees);
    return cycle * definition.period + definition.degrees[(size_t) (position - cycle * definition.numDegrees)];
}

/** The pitch of a key, relative to note 0. */
int pitchOf(const TemplateDefinition& definition, int note) noexcept
{
    if (definition.layout == Layout::perOctave)
    {
        const auto key = note % 12;
        return (note - key) * semitone + degreeOffset(definition, key);
    }
    return middleC * semitone + degreeOffset(definition, note - middleC);
}

/** A pitch in the scale encoding; pitches outside what the encoding holds play the nearest end. */
void writePitch(juce::uint8* entry, int pitch) noexcept
{
    pitch = juce::jlimit(0, (highestNote + 1) * semitone - 1, pitch);
    auto note = pitch / semitone;
    auto fraction = ((pitch % semitone) * TuningNote::fractionUnitsPerSemitone + semitone / 2) / semitone;
    if (fraction > TuningNote::maxFraction)
    {
        ++note;
        fraction = 0;
    }
    TuningNote::write(entry, note, fraction);
}

std::array<TuneScaleData::Record, TuningTemplates::count> buildTables()
{
    std::array<TuneScaleData::Record, TuningTemplates::count> tables{};
    for (size_t t = 0; t < tables.size(); ++t)
        for (int note = 0; note < TuneScaleData::numNotes; ++note)
            writePitch(tables[t].data() + note * TuningNote::bytesPerNote, pitchOf(definitions[t], note));
    return tables;
}
} // namespace

const TuneScaleData::Record& TuningTemplates::table(int t)
{
    static const auto tables = buildTables();
    jassert(juce::isPositiveAndBelow(t, count));
    return tables[(size_t) juce::jlimit(0, count - 1, t)];
}

bool TuningTemplates::applyTo(int t, TuneScaleData& target)
{
    if (!juce::isPositiveAndBelow(t, count))
        return false;
    target.setRecord(table(t).data(), TuneScaleData::recordSize);
    return true;
}

bool TuningTemplates::applyTo(int t, TuneOctData& target)
{
    if (!juce::isPositiveAndBelow(t, count))
        return false;

    const auto* source = table(t).data();
    for (int key = 0; key < TuneOctData::numNotes; ++key)
    {
        const auto* entry = source + (middleC + key) * TuningNote::bytesPerNote;
        auto offset = entry[TuningNote::semitoneOffset] - middleC;
        while (offset < minOctaveOffset)
            offset += 12;
        while (offset > maxOctaveOffset)
            offset -= 12;
        target.setEntry(key, offset, TuningNote::fractionOf(entry));
    }
    return true;
}
} // namespace solmira::data
