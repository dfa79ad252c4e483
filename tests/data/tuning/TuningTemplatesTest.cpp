/*
 * Checks TuningTemplates::applyTo against the intended pitches. The Template enum gives the
 * indices of the templates tested, and scaleOf applies one to a fresh TuneScaleData. centsOf turns
 * a note into cents above MIDI note 0, so intervals can be compared with their definitions.
 * Further tests check that retunings repeat every octave, that scales rise with the keys, how a
 * template folds into a TuneOctData, and that indices outside 0 to count - 1 return false and
 * leave the data unchanged.
 */
#include "data/tuning/TuningTemplates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using solmira::data::TuneOctData;
using solmira::data::TuneScaleData;
using solmira::data::TuningTemplates;

enum Template
{
    equalTemp = 0,
    pureMajor = 1,
    pureMinor = 2,
    pythagorean = 3,
    werckmeister = 4,
    kirnberger = 5,
    slendro = 6,
    pelog = 7,
    ionian = 8,
    majorPenta = 11,
    reverse = 13,
    qrl001 = 14,
    qrl002 = 15,
    qrl003 = 16,
    qrl006 = 19,
    hv001 = 20,
    hv002 = 21,
    hv003 = 22
};

TuneScaleData scaleOf(int t)
{
    TuneScaleData scale;
    // Every index from 0 to count - 1 must apply. A failure is reported, but the scale is still
    // returned.
    EXPECT_TRUE(TuningTemplates::applyTo(t, scale));
    return scale;
}

/** The pitch of a note in cents above MIDI note 0. */
double centsOf(const TuneScaleData& scale, int note)
{
    // Each semitone is 100 cents, and the fraction adds up to 16383/16384 of one more, so note 60
    // with fraction 8192 is 6050 cents.
    return scale.semitoneOf(note) * 100.0 + scale.fractionOf(note) * 100.0 / 16384.0;
}

TEST(TuningTemplatesTest, EqualTemperamentIsTheInitialScale)
{
    EXPECT_EQ(scaleOf(equalTemp).getRecord(), TuneScaleData().getRecord());
}

TEST(TuningTemplatesTest, GivenRowsFromMiddleC)
{
    struct Row
    {
        int t;
        std::array<int, 12> semitones, cents;
    };
    const Row rows[] = {
        {pureMajor, {0, 0, 2, 3, 3, 4, 5, 7, 7, 8, 10, 10}, {0, 70, 4, 15, 86, 98, 68, 2, 72, 84, 17, 88}},
        {ionian, {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19}, {}},
        {reverse, {0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11}, {}},
    };
    for (const auto& row : rows)
    {
        const auto scale = scaleOf(row.t);
        for (int key = 0; key < 12; ++key)
        {
            SCOPED_TRACE(testing::Message() << "template " << row.t << " key " << key);
            EXPECT_EQ(scale.semitoneOf(60 + key) - 60, row.semitones[(size_t) key]);
            // The stored fraction is the cent value scaled by 16384 / 100 and rounded, so 70 cents
            // gives (70 * 16384 + 50) / 100 = 11469. An empty cents array means all zeros.
            EXPECT_EQ(scale.fractionOf(60 + key), (row.cents[(size_t) key] * 16384 + 50) / 100);
        }
    }
}

TEST(TuningTemplatesTest, HistoricalIntervalsLandWhereTheirDefinitionsPutThem)
{
    struct Case
    {
        int t, note;
        double centsAboveMiddleC;
    };
    const Case cases[] = {
        {pureMinor, 63, 315.64},    // pure minor third 6/5
        {pythagorean, 67, 701.96},  // pure fifth 3/2
        {pythagorean, 64, 407.82},  // ditone 81/64
        {werckmeister, 64, 390.22}, // Werckmeister III major third
        {kirnberger, 64, 386.31},   // pure major third 5/4
        {kirnberger, 69, 889.74},   // quarter-comma A
        {slendro, 65, 1200.0},      // five steps make the octave
        {pelog, 67, 1200.0},        // seven degrees make the octave
        {majorPenta, 71, 2600.0},   // eleventh degree: D two octaves up
        {qrl001, 61, 50.0},         // quarter tone
        {qrl002, 79, 1200.0},       // 19 steps per octave
        {qrl003, 91, 1200.0},       // 31 steps per octave
        {qrl006, 73, 1901.96},      // 13 steps per 3/1
        {hv001, 64, -2400.0},       // undertone 1/8 of the C above
        {hv002, 67, 1200.0},        // harmonic 8 of the C two octaves below
        {hv003, 70, 1029.58},       // partial 29/16
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "template " << c.t << " note " << c.note);
        // Middle C sits at 6000 cents. One fraction step is 100 / 16384, about 0.006 cents, well
        // inside the 0.02 allowed.
        EXPECT_NEAR(centsOf(scaleOf(c.t), c.note) - 6000.0, c.centsAboveMiddleC, 0.02);
    }
}

TEST(TuningTemplatesTest, RetuningsRepeatEveryOctaveAndScalesRiseWithTheKeys)
{
    for (int t : {pureMajor, pureMinor, pythagorean, werckmeister, kirnberger, hv003})
    {
        SCOPED_TRACE(t);
        const auto scale = scaleOf(t);
        for (int note = 12; note < 128; ++note)
        {
            // Each note equals the note an octave lower, raised by 12 semitones with the same
            // fraction.
            EXPECT_EQ(scale.semitoneOf(note), scale.semitoneOf(note - 12) + 12);
            EXPECT_EQ(scale.fractionOf(note), scale.fractionOf(note - 12));
        }
    }
    for (int t = 0; t < TuningTemplates::count; ++t)
    {
        // These three templates do not rise key by key, so they are left out of the rising check.
        if (t == reverse || t == hv001 || t == hv002)
            continue;
        SCOPED_TRACE(t);
        const auto scale = scaleOf(t);
        for (int note = 1; note < 128; ++note)
        {
            // Pairs touching 0 cents, or 12799 cents and above, are skipped, so equal values at
            // the ends of the range do not count as a fall.
            if (centsOf(scale, note - 1) > 0.0 && centsOf(scale, note) < 12799.0)
            {
                EXPECT_GT(centsOf(scale, note), centsOf(scale, note - 1)) << "note " << note;
            }
        }
    }
}

TEST(TuningTemplatesTest, OctaveCopiesTakeMiddleCFoldedIntoTheEditableRange)
{
    TuneOctData octave;
    ASSERT_TRUE(TuningTemplates::applyTo(reverse, octave));
    for (int key = 0; key < 12; ++key)
        EXPECT_EQ(octave.semitoneOf(key), -key);

    ASSERT_TRUE(TuningTemplates::applyTo(hv001, octave));
    const auto scale = scaleOf(hv001);
    // In hv001, note 61 lies 30 semitones below middle C and note 64 lies 24 below. The octave
    // copy shifts them by whole octaves into the range -12 to 23, giving -6 and -12, and keeps the
    // fraction unchanged.
    EXPECT_EQ(scale.semitoneOf(61) - 60, -30);
    EXPECT_EQ(scale.semitoneOf(64) - 60, -24);
    EXPECT_EQ(octave.semitoneOf(1), -6);
    EXPECT_EQ(octave.semitoneOf(4), -12);
    EXPECT_EQ(octave.fractionOf(1), scale.fractionOf(61));

    for (int t = 0; t < TuningTemplates::count; ++t)
    {
        SCOPED_TRACE(t);
        ASSERT_TRUE(TuningTemplates::applyTo(t, octave));
        const auto source = scaleOf(t);
        for (int key = 0; key < 12; ++key)
        {
            EXPECT_GE(octave.semitoneOf(key), -12);
            EXPECT_LE(octave.semitoneOf(key), 23);
            // Folding moves only by whole octaves, so the difference from the scale's offset is a
            // multiple of 12.
            EXPECT_EQ((octave.semitoneOf(key) - (source.semitoneOf(60 + key) - 60)) % 12, 0);
        }
    }
}

TEST(TuningTemplatesTest, NumbersPastTheLastTemplateChangeNothing)
{
    TuneScaleData scale;
    scale.setEntry(0, 9, 9);
    TuneOctData octave;
    octave.setEntry(0, 9, 9);
    const auto scaleBefore = scale.getRecord();
    const auto octaveBefore = octave.getRecord();
    // -1 and count lie just outside the valid indices.
    for (int t : {-1, TuningTemplates::count})
    {
        EXPECT_FALSE(TuningTemplates::applyTo(t, scale));
        EXPECT_FALSE(TuningTemplates::applyTo(t, octave));
    }
    EXPECT_EQ(scale.getRecord(), scaleBefore);
    EXPECT_EQ(octave.getRecord(), octaveBefore);
}
} // namespace
