/*
 * Tests of the tuning page. SetUp selects slot scaleSlot1, sets the shared note input state to
 * octave 5 and puts a tuning pane on the desktop whose command callback appends each command
 * number to commands. Tests click and drag at editor points offset by 75 px, type into slider text
 * boxes, feed MIDI messages to the editor's receiver and open the template, import and program
 * tuning dialogs, then check the data center's tunings, undo history, recorded commands and what
 * the editor shows. TearDown detaches the look and feel, destroys the page and clears undo
 * history.
 */
#include "application/ApplicationUndoManager.h"
#include "application/filecommands/ScalaFileState.h"
#include "data/DataCenter.h"
#include "data/TuningEditState.h"
#include "midi/MidiDeviceManager.h"
#include "midi/RawMidiMessage.h"
#include "midi/live/NoteInputState.h"
#include "support/EnglishInterface.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/Screenshot.h"
#include "support/SyntheticMouse.h"
#include "support/TestSettingsFolder.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"
#include "ui/tuning/ProgramTuningEditComponent.h"
#include "ui/tuning/TuningImportComponent.h"
#include "ui/tuning/TuningPaneComponent.h"
#include "ui/tuning/TuningTemplateComponent.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::DataCenter;
using solmira::test::dispatchPendingMessages;

constexpr int scaleSlot1 = 6;
constexpr int octaveSlot1 = 0;

class TuningPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::test::useEnglishInterface();
        DataCenter::getInstance()->initializeLibrary();
        undoManager().clearUndoHistory();
        solmira::data::TuningEditState::getInstance()->setSelectedSlot(scaleSlot1);
        // noteInputState is global; with octave 5 shown, key C of the editor is note 60.
        solmira::midi::noteInputState.displayedOctave = 5;

        // Commands are recorded rather than run, so the button test can compare their numbers.
        page = std::make_unique<solmira::ui::TuningPaneComponent>([this](int command) { commands.push_back(command); });
        page->setLookAndFeel(&lookAndFeel);
        page->setBounds(0, 0, 940, 450);
        page->addToDesktop(0);
        page->setVisible(true);
        dispatchPendingMessages();
    }

    void TearDown() override
    {
        page->setLookAndFeel(nullptr);
        page.reset();
        undoManager().clearUndoHistory();
        dispatchPendingMessages();
    }

    static solmira::application::ApplicationUndoManager& undoManager()
    {
        return *solmira::application::ApplicationUndoManager::getInstance();
    }

    solmira::ui::TuningEditComponent& editor() { return page->getEditor(); }
    /** A point of the editor in page coordinates. */
    juce::Point<int> at(int x, int y) const { return {75 + x, y}; }

    /** Types text into a box's text field and presses Return, as a user does after a double-click. */
    static void type(juce::Slider& box, const juce::String& text)
    {
        // showTextBox creates the slider's text field, which is then found by walking its children
        // and committed with Return.
        box.showTextBox();
        juce::TextEditor* field = nullptr;
        std::function<void(juce::Component&)> find = [&](juce::Component& parent)
        {
            for (auto* child : parent.getChildren())
            {
                if (auto* editor = dynamic_cast<juce::TextEditor*>(child))
                    field = editor;
                find(*child);
            }
        };
        find(box);
        // A fatal assertion here only returns from type; the calling test goes on and fails on its
        // next check.
        ASSERT_NE(field, nullptr);
        field->setText(text);
        field->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        dispatchPendingMessages();
    }

    // Declared first, so it is made before and destroyed after the look and feel and the page.
    solmira::test::TestSettingsFolder settings;
    solmira::ui::DefaultLookAndFeel lookAndFeel;
    std::vector<int> commands;
    std::unique_ptr<solmira::ui::TuningPaneComponent> page;
};

TEST_F(TuningPageTest, DraggingACentBoxIsOneUndoStep)
{
    // Scale tuning 1 at octave 5: key C is note 60; its cent box sits at (130, 288).
    solmira::test::SyntheticMouse mouse(*page);
    // An upward drag of 36 px on the cent box of key C raises note 60 by 30 cents in one gesture.
    mouse.press(at(146, 297));
    mouse.dragTo(at(146, 261));
    mouse.release();
    dispatchPendingMessages();
    EXPECT_EQ(DataCenter::getInstance()->tuneScale(0).centOf(60), 30);
    EXPECT_EQ(editor().getCentBox(0).getTextFromValue(editor().getCentBox(0).getValue()), "30");

    // The whole drag is one undo step: after undoing it nothing is left to undo.
    ASSERT_TRUE(undoManager().undo());
    EXPECT_FALSE(undoManager().canUndo());
    dispatchPendingMessages();
    EXPECT_EQ(DataCenter::getInstance()->tuneScale(0).centOf(60), 0);
    EXPECT_EQ(editor().getCentBox(0).getValue(), 0.0) << "the box follows the undo";
    solmira::test::keepScreenshot(*page, "tuning-page");
}

TEST_F(TuningPageTest, TypedNotesFollowTheNoteRulesOfTheSlotsKind)
{
    solmira::test::SyntheticMouse mouse(*page);
    mouse.click(at(113 + 40, 104 + 12)); // "OCTAVE 1"
    dispatchPendingMessages();
    ASSERT_EQ(editor().getController().getSelectedSlot(), octaveSlot1);

    auto& a = editor().getNoteBox(9);
    // Lower-case input is accepted and shown in upper case, as "A#+".
    type(a, "a#+");
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).noteOf(9), 22);
    EXPECT_EQ(a.getTextFromValue(a.getValue()), "A#+");
    type(editor().getNoteBox(4), "E#");
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).noteOf(4), 4);

    mouse.click(at(113 + 40, 40 + 12)); // "SCALE 1"
    dispatchPendingMessages();
    auto& c = editor().getNoteBox(0);
    // On a scale slot "g9" stores note 127 and shows it as "G 9".
    type(c, "g9");
    EXPECT_EQ(DataCenter::getInstance()->tuneScale(0).noteOf(60), 127);
    EXPECT_EQ(c.getTextFromValue(c.getValue()), "G 9");
    // One action per typed value: a single Return commits one edit.
    EXPECT_EQ(undoManager().getNumActionsInCurrentTransaction(), 1) << "each typed value is one edit";
    EXPECT_TRUE(editor().hasKeyboardFocus(false)) << "Left and Right change the octave again after Return";
}

TEST_F(TuningPageTest, ArrowsAndOctaveBoxesChooseTheShownOctave)
{
    solmira::test::SyntheticMouse mouse(*page);
    // Octave box 10 sits at 113 + 10 × 42, with 20 px more to land inside it.
    mouse.click(at(113 + 10 * 42 + 20, 364 + 8)); // octave box 10 ("9")
    dispatchPendingMessages();
    EXPECT_EQ(editor().getController().getShownOctave(), 10);
    EXPECT_TRUE(editor().keyPressed(juce::KeyPress(juce::KeyPress::leftKey)));
    EXPECT_EQ(editor().getController().getShownOctave(), 9);
    // Shift+Left is not handled, so the key falls through.
    EXPECT_FALSE(editor().keyPressed(juce::KeyPress(juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0)));
    editor().getController().showOctave(10);
    // Right at octave 10 leaves it at 10: the highest octave is the upper bound.
    editor().keyPressed(juce::KeyPress(juce::KeyPress::rightKey));
    EXPECT_EQ(editor().getController().getShownOctave(), 10);
    dispatchPendingMessages();
    EXPECT_FALSE(editor().getNoteBox(8).isEnabled()) << "G# of octave 10 would be note 128";
    EXPECT_TRUE(editor().getNoteBox(7).isEnabled());

    editor().getController().selectSlot(octaveSlot1);
    // With the octave slot selected, Right is not handled.
    EXPECT_FALSE(editor().keyPressed(juce::KeyPress(juce::KeyPress::rightKey)));
}

TEST_F(TuningPageTest, PlayedNotesLightTheirKeys)
{
    auto& receiver = editor().getNoteReceiver();
    auto& port = solmira::midi::MidiDeviceManager::getInstance()->getPort();
    // Samples one pixel of the big keyboard on C#, so a lit key shows as a change in its red
    // channel.
    const auto bigKeyboardPixel = [this]
    {
        const auto image = page->createComponentSnapshot(page->getLocalBounds());
        return image.getPixelAt(75 + 171, 175); // on C#, above its boxes
    };
    const auto unlit = bigKeyboardPixel();

    receiver.shortMessageReceived(port, solmira::midi::RawMidiMessage{0x94, 61, 100}); // C#4 on channel 5, in octave 5
    // Note on for 73 on channel 1: still recorded as held, though not in the shown octave.
    receiver.shortMessageReceived(port, solmira::midi::RawMidiMessage{0x90, 73, 100}); // outside the shown octave
    dispatchPendingMessages();
    EXPECT_TRUE(solmira::midi::noteInputState.noteHeld[61]);
    EXPECT_TRUE(solmira::midi::noteInputState.noteHeld[73]);
    // Both held notes map to pitch class 1, which the shown octave lights.
    EXPECT_TRUE(solmira::midi::noteInputState.pitchClassHeld[1]);
    const auto lit = bigKeyboardPixel();
    EXPECT_GT(lit.getRed(), unlit.getRed() + 60) << "the held key glows";
    solmira::test::keepScreenshot(*page, "tuning-page-notes");

    receiver.shortMessageReceived(port, solmira::midi::RawMidiMessage{0x94, 61, 0}); // velocity 0 ends the note
    dispatchPendingMessages();
    EXPECT_FALSE(solmira::midi::noteInputState.pitchClassHeld[1]);
    EXPECT_EQ(bigKeyboardPixel(), unlit);
    // Ends note 73 too, so the global note state is clean for later tests.
    receiver.shortMessageReceived(port, solmira::midi::RawMidiMessage{0x80, 73, 0});
    dispatchPendingMessages();
}

TEST_F(TuningPageTest, TheButtonsTriggerTheirCommandsAndTheDialogsApplyTheirChoice)
{
    solmira::test::SyntheticMouse mouse(*page);
    // Three buttons in the right column, clicked in turn at the y positions given.
    for (const auto y : {163, 198, 325})
        mouse.click(at(579 + 40, y + 12));
    EXPECT_EQ(commands, (std::vector<int>{29, 30, 17}));

    editor().getController().selectSlot(octaveSlot1);
    solmira::ui::TuningTemplateComponent templates;
    // Choosing an entry applies it to the selected octave tuning at once, with no confirm step.
    templates.getChoice().setSelectedId(14); // "Reverse"
    dispatchPendingMessages();
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).semitoneOf(5), -5);
    EXPECT_EQ(editor().getPlot().getDeviations().size(), 12u);
    EXPECT_DOUBLE_EQ(editor().getPlot().getDeviations()[5], -1000.0);
    solmira::test::keepScreenshot(templates, "tuning-template-dialog");

    mouse.click(at(579 + 40, 286 + 12)); // "INITIALIZE"
    dispatchPendingMessages();
    EXPECT_EQ(DataCenter::getInstance()->tuneOct(0).semitoneOf(5), 5);

    auto& importer = solmira::application::ScalaFileState::getInstance()->importer;
    // Loading a map first lets the import dialog show the map already in use as it opens.
    ASSERT_EQ(importer.readMap(juce::File(SOLMIRA_TEST_FIXTURES).getChildFile("good/scala/white-keys.kbm")),
              solmira::file::ReadError::noError);
    solmira::ui::TuningImportComponent import;
    EXPECT_EQ(import.getMapFileLabel().getText(), "white-keys.kbm") << "the map in use shows when it opens";
    solmira::test::keepScreenshot(import, "tuning-import-dialog");
    import.getClearButton().triggerClick();
    dispatchPendingMessages();
    EXPECT_EQ(import.getMapFileLabel().getText(), "");
    EXPECT_EQ(importer.getMapFileName(), "");
    solmira::ui::ProgramTuningEditComponent programTuning(20);
    EXPECT_EQ(programTuning.getChoice().getText(), "HV001");
    EXPECT_EQ(programTuning.getTuningIndex(), 20);
    solmira::test::keepScreenshot(programTuning, "program-tuning-dialog");
}

/** A chooser during which the user closes the dialog that opened it, and then picks a file. */
class ChooserOutlivingItsDialog : public solmira::test::RecordingFileCommandDialogs
{
public:
    ChooserOutlivingItsDialog(Log& log, std::unique_ptr<juce::Component>& dialogToClose)
        : RecordingFileCommandDialogs(log)
        , dialog(dialogToClose)
    {
    }

    juce::File chooseFileToOpen(const juce::String& title, const juce::String& patterns) override
    {
        // Deletes the import dialog while its button handler is still running, before handing back
        // the file to open.
        dialog.reset();
        return RecordingFileCommandDialogs::chooseFileToOpen(title, patterns);
    }

private:
    // A reference to the test's owning pointer, so reset here destroys the dialog the test made.
    std::unique_ptr<juce::Component>& dialog;
};

TEST_F(TuningPageTest, AMapChosenAfterTheImportDialogClosedIsStillRead)
{
    solmira::test::RecordingFileCommandDialogs::Log log;
    log.fileToChoose = juce::File(SOLMIRA_TEST_FIXTURES).getChildFile("good/scala/white-keys.kbm");
    // Kept as a raw pointer only to click its button; ownership goes to dialog, which the chooser
    // resets.
    auto* import = new solmira::ui::TuningImportComponent();
    std::unique_ptr<juce::Component> dialog(import);
    solmira::application::FileCommandDialogsHolder::getInstance()->setDialogs(
        std::make_unique<ChooserOutlivingItsDialog>(log, dialog));
    auto& importer = solmira::application::ScalaFileState::getInstance()->importer;
    // Cleared so a map name afterwards can only come from the chooser's file.
    importer.clearMap();

    import->getMapButton().triggerClick();
    dispatchPendingMessages();
    solmira::test::RecordingFileCommandDialogs::reset();
    // The dialog was destroyed inside the chooser, yet the map below is still read.
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(importer.getMapFileName(), "white-keys.kbm");
    EXPECT_TRUE(log.errors.empty());
}
} // namespace
