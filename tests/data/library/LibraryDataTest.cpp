/*
 * Tests LibraryData, which holds the programs, four live sets and the scale and octave tuning
 * slots. The helpers check that every live-set entry holds one value and that every tuning slot is
 * equal temperament, and fillWithEdits changes every slot and text. The tests cover a new library,
 * initialize, copy assignment against copy construction, and bad indices. Bad indices print a line
 * and return a spare that reaches no slot.
 */
#include "data/library/LibraryData.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using solmira::data::LibraryData;
using solmira::data::LiveSetData;
using Layout = solmira::data::ProgramRecordLayout;

// Stops at the first entry that differs. True means each of the set × entry positions holds the
// value.
bool allLiveSetEntriesAre(const LiveSetData& liveSets, int value)
{
    for (int set = 0; set < LiveSetData::liveSetCount; ++set)
        for (int entry = 0; entry < LiveSetData::entriesPerLiveSet; ++entry)
            if (liveSets.entry(set, entry) != value)
                return false;
    return true;
}

// Equal temperament here means that, in every scale and octave slot, each note's semitone equals
// its own index and its fraction is 0.
bool isEqualTemperament(const LibraryData& library)
{
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
        for (int note = 0; note < solmira::data::TuneScaleData::numNotes; ++note)
            if (library.tuneScale(slot).semitoneOf(note) != note || library.tuneScale(slot).fractionOf(note) != 0)
                return false;
    for (int slot = 0; slot < LibraryData::tuneOctCount; ++slot)
        for (int note = 0; note < solmira::data::TuneOctData::numNotes; ++note)
            if (library.tuneOct(slot).semitoneOf(note) != note || library.tuneOct(slot).fractionOf(note) != 0)
                return false;
    return true;
}

// A library in which every slot differs from the initial state, texts included.
void fillWithEdits(LibraryData& library, const juce::String& tag)
{
    // Each program gets a name and comment ending in its index, so tests can see that each slot
    // was copied to the same index.
    for (int i = 0; i < LibraryData::programCount; ++i)
    {
        auto& program = library.program(i);
        program.setName(tag + juce::String(i));
        program.information.programmer = tag + " programmer";
        program.information.comment = tag + " comment " + juce::String(i);
    }
    // Entry values 499 and 0 both differ from the empty entry, so resets and copies are visible.
    library.liveSets().setEntry(0, 0, 499);
    library.liveSets().setEntry(3, 7, 0);
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
    {
        // Each scale slot gets an entry that breaks equal temperament, so a reset or copy of the
        // record can be observed.
        library.tuneScale(slot).setEntry(60, 61, 8192);
        library.tuneScale(slot).information.programmer = tag + " scale programmer";
        library.tuneScale(slot).information.comment = tag + " scale comment";
    }
    for (int slot = 0; slot < LibraryData::tuneOctCount; ++slot)
    {
        library.tuneOct(slot).setEntry(0, -1, 100);
        library.tuneOct(slot).information.programmer = tag + " octave programmer";
        library.tuneOct(slot).information.comment = tag + " octave comment";
    }
}

class LibraryDataTest : public testing::Test
{
protected:
    // Large enough to stay off the stack.
    std::unique_ptr<LibraryData> library = std::make_unique<LibraryData>();
};

// A new library holds the initial program record at every index, named "Init Program", with empty
// live sets and equal-temperament tunings.
TEST_F(LibraryDataTest, NewLibraryIsInitialPrograms_EmptyLiveSets_EqualTemperament)
{
    for (int i = 0; i < LibraryData::programCount; ++i)
        ASSERT_EQ(library->program(i).getRecord(), Layout::initialRecord()) << "program " << i;
    EXPECT_EQ(library->program(499).getName(), "Init Program");
    EXPECT_TRUE(allLiveSetEntriesAre(library->liveSets(), LiveSetData::emptyEntry));
    EXPECT_TRUE(isEqualTemperament(*library));
}

// initialize resets every record and live-set entry, but the programmer and comment texts of
// programs and tunings survive.
TEST_F(LibraryDataTest, InitializeResetsRecordsAndLiveSetsButKeepsEveryText)
{
    fillWithEdits(*library, "mine");

    library->initialize();

    EXPECT_EQ(library->program(7).getRecord(), Layout::initialRecord());
    EXPECT_EQ(library->program(7).information.comment, "mine comment 7");
    EXPECT_TRUE(allLiveSetEntriesAre(library->liveSets(), LiveSetData::emptyEntry));
    EXPECT_TRUE(isEqualTemperament(*library));
    EXPECT_EQ(library->tuneScale(5).information.programmer, "mine scale programmer");
    EXPECT_EQ(library->tuneOct(0).information.comment, "mine octave comment");
}

// Copy assignment takes the programs with their texts, the live sets, and the tuning records from
// the source. The tuning programmer and comment texts stay those of the target.
TEST_F(LibraryDataTest, AssignmentCopiesProgramsAndLiveSetsButTuningTextsStayWithTheTarget)
{
    auto source = std::make_unique<LibraryData>();
    fillWithEdits(*source, "theirs");
    fillWithEdits(*library, "mine");
    // The source has the empty value at (1,1), so this 42 must be overwritten, showing that live
    // sets are replaced rather than merged.
    library->liveSets().setEntry(1, 1, 42);

    *library = *source;

    for (int i = 0; i < LibraryData::programCount; ++i)
    {
        ASSERT_EQ(library->program(i).getRecord(), source->program(i).getRecord()) << "program " << i;
        ASSERT_EQ(library->program(i).information.comment, "theirs comment " + juce::String(i));
    }
    EXPECT_EQ(library->program(3).information.programmer, "theirs programmer");
    EXPECT_EQ(library->liveSets().entry(0, 0), 499);
    EXPECT_EQ(library->liveSets().entry(1, 1), LiveSetData::emptyEntry);
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
    {
        SCOPED_TRACE(slot);
        EXPECT_EQ(library->tuneScale(slot).getRecord(), source->tuneScale(slot).getRecord());
        EXPECT_EQ(library->tuneOct(slot).getRecord(), source->tuneOct(slot).getRecord());
        EXPECT_EQ(library->tuneScale(slot).information.programmer, "mine scale programmer");
        EXPECT_EQ(library->tuneScale(slot).information.comment, "mine scale comment");
        EXPECT_EQ(library->tuneOct(slot).information.programmer, "mine octave programmer");
        EXPECT_EQ(library->tuneOct(slot).information.comment, "mine octave comment");
    }

    // Copy construction differs from assignment: the new library takes the source's tuning texts.
    const LibraryData copy(*source);
    EXPECT_EQ(copy.tuneScale(2).information.programmer, "theirs scale programmer");
}

// Each case uses a fresh library, so a write that reached a real slot would show in the checks
// that follow.
TEST_F(LibraryDataTest, IndexErrorsPrintTheirLineAndYieldASpareThatReachesNoSlot)
{
    struct Case
    {
        const char* label;
        std::function<void(LibraryData&)> writeThroughBadIndex;
        const char* printed;
    };
    const Case cases[] = {
        {"program 500", [](LibraryData& l) { l.program(500).setName("Lost"); }, "Program Number Error: 500\n"},
        {"program -1", [](LibraryData& l) { l.program(-1).setName("Lost"); }, "Program Number Error: -1\n"},
        {"scale 6", [](LibraryData& l) { l.tuneScale(6).setEntry(0, 5, 5); }, "Tune Scale Number Error: 6\n"},
        {"scale -1", [](LibraryData& l) { l.tuneScale(-1).setEntry(0, 5, 5); }, "Tune Scale Number Error: -1\n"},
        {"octave 6", [](LibraryData& l) { l.tuneOct(6).setEntry(0, 5, 5); }, "Tune Oct Number Error: 6\n"},
        {"octave -7", [](LibraryData& l) { l.tuneOct(-7).setEntry(0, 5, 5); }, "Tune Oct Number Error: -7\n"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto fresh = std::make_unique<LibraryData>();
        testing::internal::CaptureStdout();
        c.writeThroughBadIndex(*fresh);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);

        // A second capture shows that reading every valid index prints nothing.
        testing::internal::CaptureStdout();
        for (int i = 0; i < LibraryData::programCount; ++i)
            ASSERT_EQ(fresh->program(i).getRecord(), Layout::initialRecord()) << "program " << i;
        EXPECT_TRUE(isEqualTemperament(*fresh));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "valid indices print nothing";
    }
}

// LiveSetData accepts sets 0 to 3 and entries 0 to 7. Writes outside that range are dropped, and
// reads outside it return the empty entry.
TEST(LiveSetDataTest, EntriesOutsideTheFourLiveSetsAreIgnored)
{
    LiveSetData liveSets;
    liveSets.setEntry(2, 5, 17);
    liveSets.setEntry(4, 0, 1);
    liveSets.setEntry(0, 8, 1);
    liveSets.setEntry(-1, 0, 1);

    EXPECT_EQ(liveSets.entry(2, 5), 17);
    EXPECT_EQ(liveSets.entry(4, 0), LiveSetData::emptyEntry);
    // Neighbouring sets are checked to show that the rejected writes did not land elsewhere.
    EXPECT_EQ(liveSets.entry(3, 0), LiveSetData::emptyEntry);
    EXPECT_EQ(liveSets.entry(1, 0), LiveSetData::emptyEntry);

    // reset sets every entry back to the empty value.
    liveSets.reset();
    EXPECT_TRUE(allLiveSetEntriesAre(liveSets, LiveSetData::emptyEntry));
}
} // namespace
