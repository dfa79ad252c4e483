/*
 * Tests TuningEditorController, which edits user tunings. Slots 0 to 5 are octave tunings and 6 to
 * 11 are scale tunings. During a drag, key edits go to the instrument through the transmission
 * recorded in sent, but they are stored in the library only at finishKeyEdit, as one undo step.
 * Templates and initialize are undoable too. The fixture resets the library and undo history, and
 * routes both current-tuning singletons to sent. TearDown detaches them and clears the history,
 * since the singletons outlive each test.
 */
#include "application/tuning/TuningEditorController.h"
#include "application/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "data/TuningEditState.h"
#include "data/tuning/TuningTemplates.h"
#include "midi/live/NoteInputState.h"
#include "support/RecordingTransmission.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::TuningEditorController;
using solmira::data::CurrentTuneOctData;
using solmira::data::CurrentTuneScaleData;
using solmira::data::DataCenter;

// Slot numbers as the controller sees them; recordOf maps a slot to its tuning index with slot %
// 6, so slot 10 is scale tuning 4.
constexpr int octaveSlot1 = 0;
constexpr int scaleSlot1 = 6;

/** The record of a slot's tuning in the library, or of template t applied to a tuning of its kind. */
std::vector<juce::uint8> recordOf(int slot, int t = -1)
{
    const auto bytes = [](const auto& record) { return std::vector<juce::uint8>(record.begin(), record.end()); };
    const auto tuning = slot % scaleSlot1;
    if (slot >= scaleSlot1)
    {
        solmira::data::TuneScaleData scale = DataCenter::getInstance()->tuneScale(tuning);
        solmira::data::TuningTemplates::applyTo(t, scale);
        return bytes(scale.getRecord());
    }
    solmira::data::TuneOctData octave = DataCenter::getInstance()->tuneOct(tuning);
    solmira::data::TuningTemplates::applyTo(t, octave);
    return bytes(octave.getRecord());
}

class TuningEditorControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DataCenter::getInstance()->initializeLibrary();
        undoManager().clearUndoHistory();
        solmira::data::TuningEditState::getInstance()->releaseTransmission();
        // Everything sent to the instrument for either tuning kind lands in sent.
        CurrentTuneScaleData::getInstance()->setTransmission(&sent);
        CurrentTuneOctData::getInstance()->setTransmission(&sent);
    }

    void TearDown() override
    {
        CurrentTuneScaleData::getInstance()->setTransmission(nullptr);
        CurrentTuneOctData::getInstance()->setTransmission(nullptr);
        undoManager().clearUndoHistory();
    }

    static solmira::application::ApplicationUndoManager& undoManager()
    {
        return *solmira::application::ApplicationUndoManager::getInstance();
    }

    solmira::test::TestSettingsFolder settings;
    solmira::test::RecordingTransmission sent;
    TuningEditorController controller;
};

TEST_F(TuningEditorControllerTest, KeysFollowTheShownOctaveOfAScaleTuningAndStopAtNote127)
{
    controller.selectSlot(scaleSlot1);
    controller.showOctave(10);
    // Octave 10 starts at note 120, so key 5 is 10 * 12 + 5 = 125.
    EXPECT_EQ(controller.noteOfKey(5), 125) << "F of octave 10";
    // Key 8 would be 10 * 12 + 8 = 128, above the MIDI maximum of 127, so it has no note.
    EXPECT_EQ(controller.noteOfKey(8), -1) << "G# of octave 10 would be note 128";

    // moveOctave reports true for a scale tuning even when the shown octave is already at the top.
    EXPECT_TRUE(controller.moveOctave(1));
    EXPECT_EQ(controller.getShownOctave(), 10) << "clamped at the top";
    controller.showOctave(-3);
    EXPECT_EQ(controller.getShownOctave(), 0);

    // On octave 0 key 5 is note 5, and the note value 30 given here is what noteOf(5) stores.
    controller.changeKey(5, 30, 0);
    controller.finishKeyEdit();
    EXPECT_EQ(DataCenter::getInstance()->tuneScale(0).noteOf(5), 30);

    controller.showOctave(10);
    const auto before = DataCenter::getInstance()->tuneScale(0).getRecord();
    controller.changeKey(8, 40, 10);
    EXPECT_FALSE(controller.finishKeyEdit()) << "a key beyond note 127 edits nothing";
    EXPECT_EQ(DataCenter::getInstance()->tuneScale(0).getRecord(), before);

    controller.selectSlot(octaveSlot1);
    EXPECT_FALSE(controller.moveOctave(1)) << "octave tunings have no octaves to show";
    EXPECT_EQ(controller.noteOfKey(11), 11);
    // Octave tunings take note values from -12 to 23.
    EXPECT_EQ(controller.noteValueRange(), juce::Range<int>(-12, 23));
}

TEST_F(TuningEditorControllerTest, ADragIsOneUndoStepAndUndoSendsTheRestoredTuning)
{
    controller.selectSlot(octaveSlot1);
    // Four changes to one key stand for a drag in progress.
    for (const auto cent : {5, 12, 21, 30})
        controller.changeKey(0, 0, cent);
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).centOf(0), 0) << "not stored while dragging";
    ASSERT_FALSE(sent.octaves.empty()) << "but heard while dragging";
    EXPECT_EQ(sent.octaves.back().centOf(0), 30);

    ASSERT_TRUE(controller.finishKeyEdit());
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).centOf(0), 30);
    // The whole drag is one action in the transaction.
    EXPECT_EQ(undoManager().getNumActionsInCurrentTransaction(), 1);

    sent.octaves.clear();
    ASSERT_TRUE(undoManager().undo());
    EXPECT_FALSE(undoManager().canUndo()) << "the whole drag was one step";
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).centOf(0), 0);
    // The controller learns of the undo through a posted message, so pending messages are
    // dispatched before its value is read.
    solmira::test::dispatchPendingMessages();
    EXPECT_EQ(controller.centValueOfKey(0), 0) << "the editor shows the restored tuning";
    ASSERT_FALSE(sent.octaves.empty());
    EXPECT_EQ(sent.octaves.back().centOf(0), 0) << "and the instrument gets it";
}

TEST_F(TuningEditorControllerTest, NegativeCentsKeepTheShownNoteAndTemplatesAndInitializeAreUndoable)
{
    controller.selectSlot(octaveSlot1);
    // Key 4 (E) set to note 4 minus 20 cents.
    controller.changeKey(4, 4, -20);
    controller.finishKeyEdit();
    EXPECT_EQ(controller.noteValueOfKey(4), 4);
    EXPECT_EQ(controller.centValueOfKey(4), -20);
    // 400 - 20 = 380 cents is under 400, so the stored semitone is 3, while the editor still shows
    // note 4 and -20 cents.
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).semitoneOf(4), 3) << "E - 20 cents lies above D#";

    ASSERT_TRUE(TuningEditorController::applyTemplate(13)); // "Reverse"
    for (int key = 0; key < 12; ++key)
        EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).semitoneOf(key), -key);
    const auto deviation = controller.deviationFromEqualTemperament();
    ASSERT_EQ(deviation.size(), 12u);
    // Key 11 at -11 semitones is -1100 cents, which is 2200 below the 1100 of equal temperament.
    EXPECT_DOUBLE_EQ(deviation[11], -2200.0);
    // Template 23 is refused and returns false.
    EXPECT_FALSE(TuningEditorController::applyTemplate(23));

    controller.initialize();
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).semitoneOf(11), 11);
    undoManager().undo();
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).semitoneOf(11), -11);
}

TEST_F(TuningEditorControllerTest, TemplatesAndInitializationStoreTheWorkingCopyOfEitherKindAsOneUndoStep)
{
    struct Case
    {
        int slot;
        const char* transaction;
    };
    for (const auto& c : {Case{octaveSlot1 + 4, "PasteTuneOct"}, Case{scaleSlot1 + 4, "PasteTuneScale"}})
    {
        SCOPED_TRACE(c.transaction);
        controller.selectSlot(c.slot);
        const auto original = recordOf(c.slot);
        const auto reverse = recordOf(c.slot, 13);
        // Guards that the template changes something, otherwise the later equality checks would
        // pass whatever happened.
        ASSERT_NE(original, reverse);
        sent.scales.clear();
        sent.octaves.clear();

        ASSERT_TRUE(TuningEditorController::applyTemplate(13));
        EXPECT_EQ(recordOf(c.slot), reverse);
        EXPECT_EQ(undoManager().getUndoDescription(), c.transaction);
        EXPECT_FALSE(sent.scales.empty() && sent.octaves.empty()) << "the instrument gets the template";

        ASSERT_TRUE(undoManager().undo());
        EXPECT_EQ(recordOf(c.slot), original);
        EXPECT_FALSE(undoManager().canUndo()) << "one step";

        solmira::test::dispatchPendingMessages(); // the editor loads the restored tuning
        ASSERT_TRUE(TuningEditorController::applyTemplate(13));
        // Initialize is applied over the reversed tuning.
        controller.initialize();
        EXPECT_EQ(recordOf(c.slot), original) << "initializing gives equal temperament";
        ASSERT_TRUE(undoManager().undo());
        EXPECT_EQ(recordOf(c.slot), reverse);
        // Clearing keeps the undo checks of the next case from seeing this case's steps.
        undoManager().clearUndoHistory();
    }
}

TEST_F(TuningEditorControllerTest, SelectingAndShowingClearTheHeldKeyMarks)
{
    // noteInputState is shared; both mark arrays are filled to see which of them a call clears.
    auto& notes = solmira::midi::noteInputState;
    notes.pitchClassHeld.fill(true);
    notes.noteHeld.fill(true);
    controller.selectSlot(scaleSlot1 + 2);
    EXPECT_EQ(notes.selectedUserTuning, scaleSlot1 + 2);
    EXPECT_EQ(notes.pitchClassHeld[3], false);
    // selectSlot publishes the slot and clears the pitch class marks, but leaves the note marks.
    EXPECT_EQ(notes.noteHeld[3], true) << "only showing the page clears the note marks";

    controller.pageShown();
    EXPECT_EQ(notes.noteHeld[3], false);
    controller.selectSlot(12);
    // Slot 12 is out of range, so the selection is unchanged.
    EXPECT_EQ(controller.getSelectedSlot(), scaleSlot1 + 2) << "no slot 12";
}
} // namespace
