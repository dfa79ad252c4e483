/*
 * Checks the undoable edit actions on the DataCenter singleton, run through
 * ApplicationUndoManager. Each action puts its content in place and undo restores what was there.
 * The modified mark follows the distance from the last save. Bad slot numbers are either refused
 * or logged and sent to a spare. One undo takes back a whole transaction, and every step reaches
 * the data and current-edit observers. SetUp resets library and user data, history and mark, so
 * each test starts with Init Program in every slot and nothing to undo.
 */
#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/actions/InitializeProgramDataAction.h"
#include "application/actions/SetLibraryDataAction.h"
#include "application/actions/SetLiveSetParameterAction.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetProgramNameAction.h"
#include "application/actions/SetProgramTuningAction.h"
#include "application/actions/SetTuningDataAction.h"
#include "application/actions/SetTuningEditAction.h"
#include "application/actions/SetUserDataAction.h"
#include "application/actions/SetUserSlotDataAction.h"
#include "data/CurrentProgramData.h"
#include "data/DataChangeBroadcaster.h"
#include "support/RecordingTransmission.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{
using namespace solmira::application;
using namespace solmira::data;
using solmira::data::DataCenter;
using solmira::data::ProgramData;

// Sets the programmer too, so a check can tell a whole-program write from a name-only one.
ProgramData programNamed(const juce::String& name)
{
    ProgramData program;
    program.setName(name);
    program.information.programmer = name + " author";
    return program;
}

/** A unit binary whose header names the unit. */
juce::MemoryBlock loadedUnit(const char* name)
{
    // Zero-filled 64 bytes, so a name copied in at offset 18 is followed by zeros; a name of up to
    // 46 characters fits.
    juce::MemoryBlock binary(64, true);
    binary[0] = 4;
    std::memcpy(static_cast<char*>(binary.getData()) + 18, name, std::strlen(name));
    return binary;
}

class EditActionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dataCenter()->initializeLibrary();
        dataCenter()->getUserData() = solmira::data::UserData();
        undoManager()->clearUndoHistory();
        solmira::application::DataEditStatus::getInstance()->clearModified();
    }

    static DataCenter* dataCenter() { return DataCenter::getInstance(); }
    static solmira::application::ApplicationUndoManager* undoManager()
    {
        return solmira::application::ApplicationUndoManager::getInstance();
    }
    static bool modified() { return solmira::application::DataEditStatus::getInstance()->isModified(); }

    // Opening a transaction first keeps consecutive calls from merging into one undo step; the
    // result is what perform reports, false for an action that refuses.
    static bool performInTransaction(const char* name, juce::UndoableAction* action)
    {
        undoManager()->beginNewTransaction(name);
        return undoManager()->perform(action);
    }
};

TEST_F(EditActionsTest, ModifiedMarkFollowsPerformUndoAndRedo)
{
    performInTransaction("PasteProgramName", new SetProgramNameAction(1, "A", dataCenter()->program(1)));
    EXPECT_TRUE(modified());
    performInTransaction("PasteProgramName", new SetProgramNameAction(2, "B", dataCenter()->program(2)));

    // Undo steps back through B, then A, and the mark clears only when the history is back at the
    // state last saved.
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_TRUE(modified()) << "A is still applied";
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_FALSE(modified()) << "back to the saved state";
    EXPECT_EQ(dataCenter()->program(1).getName(), "Init Program");

    ASSERT_TRUE(undoManager()->redo());
    EXPECT_TRUE(modified());
    // Names are padded with spaces to 12 characters, as "Init Program" and "Renamed     " show, so
    // compare trimmed.
    EXPECT_EQ(dataCenter()->program(1).getName().trimEnd(), "A");

    solmira::application::DataEditStatus::getInstance()->clearModified(); // saved with A applied
    // The mark measures distance from the save point in either direction: redoing B and undoing it
    // again lands on the save, and undoing A goes below it.
    ASSERT_TRUE(undoManager()->redo());
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_FALSE(modified()) << "B was the first change after the save";
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_TRUE(modified()) << "undoing A leaves the saved state";
}

TEST_F(EditActionsTest, EachActionPutsItsContentInPlaceAndUndoRestoresIt)
{
    // Entries set away from their defaults, so applied can tell the stored record from an
    // untouched one.
    solmira::data::TuneScaleData scale;
    scale.setEntry(60, 62, 100);
    solmira::data::TuneOctData octave;
    octave.setEntry(11, -1, 200);
    solmira::data::UserData userData;
    userData.delayEffect(7) = solmira::data::UserDelFXData(loadedUnit("Tape"));

    // create builds a new action on each call because the undo manager takes ownership of what it
    // performs; applied tells whether the content is in place; units is the size the action
    // reports.
    struct Case
    {
        const char* name;
        std::function<juce::UndoableAction*()> create;
        std::function<bool()> applied;
        int units;
    };
    auto* dc = dataCenter();
    const Case cases[] = {
        {"SetProgramData", [] { return new SetProgramDataAction(3, programNamed("Bass")); },
         [dc] {
             return dc->program(3).getName().trimEnd() == "Bass" &&
                    dc->program(3).information.programmer == "Bass author";
         },
         724},
        {"SetProgramName", [dc] { return new SetProgramNameAction(3, "Renamed", dc->program(3)); },
         [dc] { return dc->program(3).getName() == "Renamed     "; }, 384},
        {"SetProgramTuning", [dc] { return new SetProgramTuningAction(3, 133, dc->program(3)); },
         [dc] { return dc->program(3).tuningValue() == 133; }, 366},
        {"InitializeProgramData", [] { return new InitializeProgramDataAction(4); },
         [dc] { return dc->program(4).getName() == "Init Program" && dc->program(4).information.programmer == "kept"; },
         364},
        {"SetFavoriteParameter", [] { return new SetLiveSetParameterAction(3, 7, 42); },
         [dc] { return dc->getLibrary().liveSets().entry(3, 7) == 42; }, 20},
        {"SetTuneScaleData", [scale] { return new SetTuneScaleDataAction(5, scale); },
         [dc, scale] { return dc->tuneScale(5).getRecord() == scale.getRecord(); }, 820},
        {"SetTuneOctData", [octave] { return new SetTuneOctDataAction(0, octave); },
         [dc, octave] { return dc->tuneOct(0).getRecord() == octave.getRecord(); }, 124},
        {"SetUserData", [userData] { return new SetUserDataAction(userData); },
         [dc] { return dc->userDelayEffect(7).nameText() == "Tape"; }, 5840},
        {"SetUserOscData", [] { return new SetUserOscDataAction(15, solmira::data::UserOscData(loadedUnit("Saw"))); },
         [dc] { return dc->userOscillator(15).nameText() == "Saw"; }, 116},
        {"SetUserModFXData",
         [] { return new SetUserModFXDataAction(0, solmira::data::UserModFXData(loadedUnit("Chorus"))); },
         [dc] { return dc->userModulationEffect(0).nameText() == "Chorus"; }, 116},
        {"SetUserDelFXData",
         [] { return new SetUserDelFXDataAction(7, solmira::data::UserDelFXData(loadedUnit("Echo"))); },
         [dc] { return dc->userDelayEffect(7).nameText() == "Echo"; }, 116},
        {"SetUserRevFXData",
         [] { return new SetUserRevFXDataAction(3, solmira::data::UserRevFXData(loadedUnit("Hall"))); },
         [dc] { return dc->userReverbEffect(3).nameText() == "Hall"; }, 116},
    };

    // Program 4 gets a name and a programmer first: InitializeProgramData is expected to reset the
    // name to Init Program but keep the programmer, and undo must bring Keep back.
    dc->program(4).setName("Keep");
    dc->program(4).information.programmer = "kept";
    // A copy of the whole library, compared with the programs after every case has been undone.
    const auto libraryBefore = dc->getLibrary();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An action built only to read its size, freed by the unique_ptr without being performed.
        std::unique_ptr<juce::UndoableAction> sizing(c.create());
        EXPECT_EQ(sizing->getSizeInUnits(), c.units);

        // A second action from create, because the undo manager owns the one it performs.
        ASSERT_TRUE(performInTransaction(c.name, c.create()));
        EXPECT_TRUE(c.applied());
        ASSERT_TRUE(undoManager()->undo());
        // Undo must restore the content and, since SetUp cleared the mark, leave the data
        // unmodified.
        EXPECT_FALSE(c.applied());
        EXPECT_FALSE(modified());
        ASSERT_TRUE(undoManager()->redo());
        EXPECT_TRUE(c.applied());
        // The final undo leaves nothing applied before the next case, so the cases do not affect
        // one another.
        ASSERT_TRUE(undoManager()->undo());
    }
    // All 500 programs match the copy, so no case leaves a program change behind after its undo.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(dc->program(i).getRecord(), libraryBefore.program(i).getRecord()) << i;
    EXPECT_EQ(dc->program(4).getName().trimEnd(), "Keep");
}

TEST_F(EditActionsTest, UserSlotActionsRefuseSlotsOutsideTheirKind)
{
    // count is the number of slots of that kind, so -1 and count lie just outside the valid range.
    struct Case
    {
        const char* name;
        std::function<juce::UndoableAction*(int)> create;
        int count;
    };
    const Case cases[] = {
        {"SetUserOscData",
         [](int i) { return new SetUserOscDataAction(i, solmira::data::UserOscData(loadedUnit("X"))); }, 16},
        {"SetUserModFXData",
         [](int i) { return new SetUserModFXDataAction(i, solmira::data::UserModFXData(loadedUnit("X"))); }, 16},
        {"SetUserDelFXData",
         [](int i) { return new SetUserDelFXDataAction(i, solmira::data::UserDelFXData(loadedUnit("X"))); }, 8},
        {"SetUserRevFXData",
         [](int i) { return new SetUserRevFXDataAction(i, solmira::data::UserRevFXData(loadedUnit("X"))); }, 8},
        {"ClearUserOscData", [](int i) { return new ClearUserOscDataAction(i); }, 16},
        {"ClearUserModFXData", [](int i) { return new ClearUserModFXDataAction(i); }, 16},
        {"ClearUserDelFXData", [](int i) { return new ClearUserDelFXDataAction(i); }, 8},
        {"ClearUserRevFXData", [](int i) { return new ClearUserRevFXDataAction(i); }, 8},
    };
    for (const auto& c : cases)
    {
        for (int bad : {-1, c.count})
        {
            SCOPED_TRACE(testing::Message() << c.name << " " << bad);
            // Stdout is captured to show that a refusal prints nothing, unlike the bad program and
            // tuning numbers in the next test.
            testing::internal::CaptureStdout();
            // A refusing action makes perform return false and adds nothing to the history or the
            // mark.
            EXPECT_FALSE(performInTransaction(c.name, c.create(bad)));
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_FALSE(undoManager()->canUndo());
            EXPECT_FALSE(modified());
        }
    }
    // Reading delay slot 8, one past the last, gives state 0; anything it prints is captured and
    // dropped.
    testing::internal::CaptureStdout();
    EXPECT_EQ(dataCenter()->getUserData().delayEffect(8).getSlotState(), 0);
    testing::internal::GetCapturedStdout();

    // Loaded directly, outside the history, so the clear below is the only undo step.
    dataCenter()->userReverbEffect(7) = solmira::data::UserRevFXData(loadedUnit("Plate"));
    ASSERT_TRUE(performInTransaction("ClearUserRevFXData", new ClearUserRevFXDataAction(7)));
    EXPECT_EQ(dataCenter()->userReverbEffect(7).getSlotState(), solmira::data::UserSlotData::slotEmpty);
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(dataCenter()->userReverbEffect(7).nameText(), "Plate");
}

TEST_F(EditActionsTest, BadProgramAndTuningSlotsWorkOnTheSpareAndStillCount)
{
    testing::internal::CaptureStdout();
    // Program 500 is one past 0 to 499, and tuning 6 is refused in the same way, yet both actions
    // succeed, print an error and leave an undo step.
    EXPECT_TRUE(performInTransaction("LoadProgram", new SetProgramDataAction(500, programNamed("Lost"))));
    EXPECT_TRUE(performInTransaction("LoadTuneOct", new SetTuneOctDataAction(6, solmira::data::TuneOctData())));
    const auto printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Program Number Error: 500\n"), std::string::npos);
    EXPECT_NE(printed.find("Tune Oct Number Error: 6\n"), std::string::npos);
    EXPECT_TRUE(undoManager()->canUndo());
    // No real program slot changed: the data went to the spare.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(dataCenter()->program(i).getName(), "Init Program");
}

TEST_F(EditActionsTest, OneUndoTakesBackEveryActionOfATransaction)
{
    auto* dc = dataCenter();
    for (int i = 0; i < 4; ++i)
        dc->program(i).setName("P" + juce::String(i));
    dc->getLibrary().liveSets().setEntry(0, 0, 1);
    dc->getLibrary().liveSets().setEntry(2, 5, 3);

    // Program 1 moves behind program 3: 2 and 3 move up, live set entries follow their programs.
    undoManager()->beginNewTransaction("DragInsert");
    // All copies are taken before any perform, because each perform overwrites a slot that a later
    // one reads from.
    const ProgramData p1 = dc->program(1), p2 = dc->program(2), p3 = dc->program(3);
    undoManager()->perform(new SetProgramDataAction(1, p2));
    undoManager()->perform(new SetProgramDataAction(2, p3));
    undoManager()->perform(new SetProgramDataAction(3, p1));
    // Live set entries hold program numbers and follow the moves: entry (0,0) goes from 1 to 3,
    // where P1 now is, and entry (2,5) from 3 to 2, where P3 now is.
    undoManager()->perform(new SetLiveSetParameterAction(0, 0, 3));
    undoManager()->perform(new SetLiveSetParameterAction(2, 5, 2));

    EXPECT_EQ(dc->program(dc->getLibrary().liveSets().entry(0, 0)).getName().trimEnd(), "P1");
    EXPECT_EQ(dc->program(dc->getLibrary().liveSets().entry(2, 5)).getName().trimEnd(), "P3");

    // All five actions share the DragInsert transaction, so one undo reverts every one of them and
    // leaves nothing to undo.
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_FALSE(undoManager()->canUndo());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dc->program(i).getName().trimEnd(), "P" + juce::String(i));
    EXPECT_EQ(dc->getLibrary().liveSets().entry(0, 0), 1);
    EXPECT_EQ(dc->getLibrary().liveSets().entry(2, 5), 3);

    undoManager()->beginNewTransaction("PasteProgramName");
    // Two renames of the same program in one transaction; undo returns to P0, the name before the
    // first.
    undoManager()->perform(new SetProgramNameAction(0, "One", dc->program(0)));
    undoManager()->perform(new SetProgramNameAction(0, "Two", dc->program(0)));
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(dc->program(0).getName().trimEnd(), "P0");
}

TEST_F(EditActionsTest, LibraryUndoRestoresProgramsButTuningTextsStayTheTargets)
{
    auto* dc = dataCenter();
    dc->program(10).setName("Before");
    dc->getLibrary().liveSets().setEntry(1, 1, 10);
    dc->tuneScale(2).information.programmer = "target scale";
    dc->tuneOct(4).information.comment = "target octave";

    solmira::data::LibraryData received;
    received.program(10).setName("Received");
    received.program(10).information.comment = "from the instrument";
    received.tuneScale(2).setEntry(0, 1, 0);
    received.tuneScale(2).information.programmer = "incoming scale";
    received.tuneOct(4).setEntry(0, 1, 0);
    received.tuneOct(4).information.comment = "incoming octave";

    // Receiving writes programs, live sets and tuning data, while the scale's programmer and the
    // octave's comment keep the target's texts.
    ASSERT_TRUE(performInTransaction("Receive Library", new SetLibraryDataAction(received)));
    EXPECT_EQ(dc->program(10).getName().trimEnd(), "Received");
    EXPECT_EQ(dc->program(10).information.comment, "from the instrument");
    // The received library's untouched entry (1,1) reads 500 and replaces the 10 set above.
    EXPECT_EQ(dc->getLibrary().liveSets().entry(1, 1), 500);
    EXPECT_EQ(dc->tuneScale(2).semitoneOf(0), 1);
    EXPECT_EQ(dc->tuneScale(2).information.programmer, "target scale");
    EXPECT_EQ(dc->tuneOct(4).information.comment, "target octave");

    // Undo restores the program, its comment and the live set entry; the tuning texts were never
    // replaced, so they stay.
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(dc->program(10).getName().trimEnd(), "Before");
    EXPECT_EQ(dc->program(10).information.comment, "");
    EXPECT_EQ(dc->getLibrary().liveSets().entry(1, 1), 10);
    EXPECT_EQ(dc->tuneScale(2).semitoneOf(0), 0);
    EXPECT_EQ(dc->tuneScale(2).information.programmer, "target scale");
    EXPECT_EQ(dc->tuneOct(4).information.comment, "target octave");
}

TEST_F(EditActionsTest, TuningEditStoresTheCapturedWorkingCopyAndUndoRestoresTheSlot)
{
    solmira::test::RecordingTransmission transmission;
    auto* current = solmira::data::CurrentTuneOctData::getInstance();
    // The recording transmission keeps each octave sent, so the test can see that storing the edit
    // also sends the stored copy.
    current->setTransmission(&transmission);
    solmira::data::TuningEditState::getInstance()->releaseTransmission();
    current->loadSlot(1);
    // Drops what loading slot 1 sent, so only the edit's own send is counted.
    transmission.octaves.clear();

    current->setCent(3, 30);
    // The action takes the working copy as it is now, with cent 3 at 30.
    auto* action = new SetTuneOctEditAction(1);
    current->setCent(3, 0); // a later change of the working copy is not part of this edit
    ASSERT_TRUE(performInTransaction("PasteTuneOct", action));
    // Performing also puts the captured value back into the working copy, over the later 0.
    EXPECT_EQ(current->centOf(3), 30);
    EXPECT_EQ(dataCenter()->tuneOct(1).centOf(3), 30);
    ASSERT_EQ(transmission.octaves.size(), 1u);
    EXPECT_EQ(transmission.octaves.back().centOf(3), 30);

    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(dataCenter()->tuneOct(1).centOf(3), 0);
    EXPECT_FALSE(modified());

    auto* scale = solmira::data::CurrentTuneScaleData::getInstance();
    scale->loadSlot(0);
    scale->setNote(64, 70);
    ASSERT_TRUE(performInTransaction("PasteTuneScale", new SetTuneScaleEditAction(6)));
    EXPECT_EQ(dataCenter()->tuneScale(0).noteOf(64), 70) << "number 6 stores into tuning 0";
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(dataCenter()->tuneScale(0).noteOf(64), 64) << "and undo restores tuning 0";
    // Detaches the recorder before it goes out of scope.
    current->setTransmission(nullptr);
}

TEST_F(EditActionsTest, EveryUndoStepReachesTheDataAndCurrentEditObservers)
{
    struct Observers : solmira::data::DataChangeObserver,
                       solmira::data::CurrentProgramDataObserver,
                       solmira::data::CurrentTuneScaleDataObserver,
                       solmira::data::CurrentTuneOctDataObserver
    {
        void dataChanged() override { calls.push_back("data"); }
        void currentProgramDataChanged() override { calls.push_back("program"); }
        void currentTuneScaleDataChanged() override { calls.push_back("scale"); }
        void currentTuneOctDataChanged() override { calls.push_back("octave"); }
        std::vector<std::string> calls;
    } observers;
    solmira::data::CurrentProgramData::getInstance()->selectLibraryProgram(0);
    solmira::data::DataChangeBroadcaster::getInstance()->addListener(&observers);
    solmira::data::CurrentProgramData::getInstance()->addListener(&observers);
    solmira::data::CurrentTuneScaleData::getInstance()->addListener(&observers);
    solmira::data::CurrentTuneOctData::getInstance()->addListener(&observers);
    // Drains the notifications from selecting and registering, so each step logs only its own.
    solmira::test::dispatchPendingMessages();

    for (auto step : {0, 1, 2})
    {
        SCOPED_TRACE(step);
        observers.calls.clear();
        if (step == 0)
            performInTransaction("SetFavoriteData", new SetLiveSetParameterAction(0, 0, 1));
        else if (step == 1)
            undoManager()->undo();
        else
            undoManager()->redo();
        solmira::test::dispatchPendingMessages();
        // Sorted so the check does not depend on the order in which the four broadcasters deliver.
        std::sort(observers.calls.begin(), observers.calls.end());
        // Perform, undo and redo each reach all four observers exactly once.
        EXPECT_EQ(observers.calls, (std::vector<std::string>{"data", "octave", "program", "scale"}));
    }

    // Removed before the stack-held observers go away, since the broadcasters are shared
    // singletons.
    solmira::data::DataChangeBroadcaster::getInstance()->removeListener(&observers);
    solmira::data::CurrentProgramData::getInstance()->removeListener(&observers);
    solmira::data::CurrentTuneScaleData::getInstance()->removeListener(&observers);
    solmira::data::CurrentTuneOctData::getInstance()->removeListener(&observers);
}

TEST_F(EditActionsTest, LargeActionsStillLeaveTheLastTwentyTransactions)
{
    const solmira::data::LibraryData library;
    // 25 steps, each carrying a whole library.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(performInTransaction("Receive Library", new SetLibraryDataAction(library)));

    // Counts the surviving steps: the undo manager's size limit drops the oldest, yet at least
    // twenty must remain.
    int undone = 0;
    while (undoManager()->undo())
        ++undone;
    EXPECT_GE(undone, 20);
    EXPECT_LT(undone, 25) << "far more than 2,000,000 units are stored";
}
} // namespace
