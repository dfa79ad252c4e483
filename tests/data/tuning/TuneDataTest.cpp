/*
 * Runs the same tests on TuneScaleData and TuneOctData through a typed suite, then checks how each
 * stores semitones, where they differ. Each tuning keeps a record of three bytes per note, with
 * the first byte holding the semitone. setEntry sets that semitone along with a fraction of a
 * semitone from 0 to 16383. Reads give a shown note plus a cent from -50 to 49, and a fraction of
 * half a semitone or more shows as a negative cent below the next note. setCent and setNote change
 * the shown values and write them back into the record.
 */
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::TuneOctData;
using solmira::data::TuneScaleData;

template <class Tuning> class TuneDataTest : public testing::Test
{
};

using TuningTypes = testing::Types<TuneScaleData, TuneOctData>;
TYPED_TEST_SUITE(TuneDataTest, TuningTypes);

TYPED_TEST(TuneDataTest, StartsAndInitialisesAsEqualTemperamentKeepingTexts)
{
    TypeParam tuning;
    tuning.information.programmer = "someone";
    // A 3-byte record of 0x7f values that initialize must overwrite.
    tuning.setRecord("\x7f\x7f\x7f", 3);
    tuning.initialize();

    for (int note = 0; note < TypeParam::numNotes; ++note)
    {
        SCOPED_TRACE(note);
        // Under equal temperament each note's semitone is its own index and its other two bytes
        // are 0.
        EXPECT_EQ(tuning.getRecord()[(size_t) note * 3], note);
        EXPECT_EQ(tuning.getRecord()[(size_t) note * 3 + 1], 0);
        EXPECT_EQ(tuning.getRecord()[(size_t) note * 3 + 2], 0);
    }
    EXPECT_EQ(tuning.information.programmer, "someone");
}

TYPED_TEST(TuneDataTest, ShortRecordsAreZeroFilledAndLongOnesCut)
{
    // The input is ten bytes longer than the record, and only the first recordSize bytes are
    // taken.
    std::vector<juce::uint8> longer((size_t) TypeParam::recordSize + 10, 0x11);
    TypeParam tuning;
    tuning.setRecord(longer.data(), longer.size());
    EXPECT_TRUE(std::all_of(tuning.getRecord().begin(), tuning.getRecord().end(), [](auto b) { return b == 0x11; }));

    tuning.setRecord("\x05\x06", 2);
    EXPECT_EQ(tuning.getRecord()[0], 5);
    EXPECT_EQ(tuning.getRecord()[1], 6);
    EXPECT_TRUE(std::all_of(tuning.getRecord().begin() + 2, tuning.getRecord().end(), [](auto b) { return b == 0; }));

    // An empty stored block comes without bytes (found by fuzzing; the sanitizer run sees the fault).
    tuning.setRecord(nullptr, 0);
    // A null pointer with size 0 zeroes the whole record.
    EXPECT_TRUE(std::all_of(tuning.getRecord().begin(), tuning.getRecord().end(), [](auto b) { return b == 0; }));
}

TYPED_TEST(TuneDataTest, AssignmentCopiesTheRecordOnlyButCopyConstructionAlsoTheTexts)
{
    TypeParam source;
    source.setEntry(1, 7, 1234);
    source.information.programmer = "source author";
    source.information.comment = "source comment";

    TypeParam target;
    target.information.programmer = "target author";
    // Assignment copies only the record. The target keeps its own programmer, and its comment
    // stays at its own empty value instead of taking the source's.
    target = source;
    EXPECT_EQ(target.getRecord(), source.getRecord());
    EXPECT_EQ(target.information.programmer, "target author");
    EXPECT_EQ(target.information.comment, "");

    const TypeParam copy(source);
    EXPECT_EQ(copy.getRecord(), source.getRecord());
    EXPECT_EQ(copy.information.programmer, "source author");
    EXPECT_EQ(copy.information.comment, "source comment");
}

TYPED_TEST(TuneDataTest, FractionReadsAsNearestNoteAndSignedCent)
{
    struct Case
    {
        int fraction, cent;
        bool negative;
        int noteAdded;
    };
    // A fraction maps to cents as fraction * 100 / 16384, rounded. 163 gives 0.995, read as 1, and
    // 8110 gives 49.499, read as 49. 8192 is exactly 50 and reads as -50 on the next note. 16220
    // gives 99.0, so -1. 16303 gives 99.51, which rounds to 100 and reads as 0 but still counts as
    // negative, with the note raised.
    const Case cases[] = {
        {0, 0, false, 0},     {163, 1, false, 0},   {8028, 49, false, 0}, {8110, 49, false, 0},
        {8192, -50, true, 1}, {16220, -1, true, 1}, {16303, 0, true, 1},  {16383, 0, true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fraction);
        TypeParam tuning;
        tuning.setEntry(2, 5, c.fraction);
        EXPECT_EQ(tuning.fractionOf(2), c.fraction);
        EXPECT_EQ(tuning.centOf(2), c.cent);
        EXPECT_EQ(tuning.isCentNegative(2), c.negative);
        EXPECT_EQ(tuning.noteOf(2), 5 + c.noteAdded);
    }
}

TYPED_TEST(TuneDataTest, EveryCentValueRoundTripsAndKeepsTheSemitone)
{
    TypeParam tuning;
    for (int cent = -50; cent <= 49; ++cent)
    {
        SCOPED_TRACE(cent);
        // setCent keeps the stored semitone at 3 for every cent. A negative cent shows on note 4
        // because the pitch lies below that note.
        tuning.setCent(3, cent);
        EXPECT_EQ(tuning.centOf(3), cent);
        EXPECT_EQ(tuning.isCentNegative(3), cent < 0);
        EXPECT_EQ(tuning.semitoneOf(3), 3);
        EXPECT_EQ(tuning.noteOf(3), cent < 0 ? 4 : 3);
    }

    tuning.setCent(3, -1);
    // -1 cent is stored as (100 - 1) * 16384 / 100 = 16220.16, kept as 16220, and 0 cent stores
    // fraction 0.
    EXPECT_EQ(tuning.fractionOf(3), 16220);
    tuning.setCent(3, 0);
    EXPECT_EQ(tuning.fractionOf(3), 0);

    // Cents outside -50 to 49 are clamped to that range.
    tuning.setCent(3, 80);
    EXPECT_EQ(tuning.centOf(3), 49);
    tuning.setCent(3, -80);
    EXPECT_EQ(tuning.centOf(3), -50);
}

TYPED_TEST(TuneDataTest, ShownNoteIsStoredBelowTheNextSemitoneWhenTheCentIsNegative)
{
    TypeParam tuning;
    tuning.setCent(4, -20);
    // With a negative cent, shown note 9 is stored as semitone 8 plus a fraction above half. With
    // a positive cent it is stored as 9 itself.
    tuning.setNote(4, 9);
    EXPECT_EQ(tuning.semitoneOf(4), 8);
    EXPECT_EQ(tuning.noteOf(4), 9);
    EXPECT_EQ(tuning.centOf(4), -20);

    tuning.setCent(4, 20);
    tuning.setNote(4, 9);
    EXPECT_EQ(tuning.semitoneOf(4), 9);
}

TYPED_TEST(TuneDataTest, NoteIndicesOutsideTheRecordAreIgnored)
{
    TypeParam tuning;
    const auto before = tuning.getRecord();
    // Indices -1 and numNotes lie just outside the record: writes there change nothing and reads
    // give 0.
    for (int note : {-1, TypeParam::numNotes})
    {
        tuning.setEntry(note, 1, 1);
        tuning.setCent(note, 10);
        tuning.setNote(note, 2);
        EXPECT_EQ(tuning.noteOf(note), 0);
        EXPECT_EQ(tuning.centOf(note), 0);
    }
    EXPECT_EQ(tuning.getRecord(), before);
}

TEST(TuneOctDataTest, SemitonesAreSevenBitTwosComplement)
{
    TuneOctData tuning;
    for (int semitone : {-12, -1, 0, 23})
    {
        SCOPED_TRACE(semitone);
        tuning.setEntry(0, semitone, 0);
        // The semitone byte holds the low seven bits, so -12 is stored as 116 and -1 as 127, and
        // reading extends the sign back.
        EXPECT_EQ(tuning.getRecord()[0], semitone & 0x7f);
        EXPECT_EQ(tuning.semitoneOf(0), semitone);
    }
    tuning.setCent(0, -10);
    // Shown note -12 with a negative cent needs semitone -13, one below the lowest shown octave
    // note.
    tuning.setNote(0, -12);
    EXPECT_EQ(tuning.semitoneOf(0), -13);
    EXPECT_EQ(tuning.noteOf(0), -12);
}

TEST(TuneScaleDataTest, SemitonesAreMidiNotes)
{
    TuneScaleData tuning;
    tuning.setEntry(0, 127, 0);
    EXPECT_EQ(tuning.semitoneOf(0), 127);
    tuning.setCent(0, -10);
    tuning.setNote(0, 0);
    EXPECT_EQ(tuning.semitoneOf(0), 0) << "a scale note never falls below MIDI note 0";
}
} // namespace
