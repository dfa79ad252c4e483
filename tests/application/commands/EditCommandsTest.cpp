/*
 * Tests the edit commands for copy, cut, paste and clear, together with the rules that turn
 * commands on and off. Library, undo history, clipboard, selection and tab are all process-wide
 * singletons. SetUp resets each of them before every test, and TearDown selects program 0 again.
 * Each edit is checked against ApplicationUndoManager, where it must take exactly one undo step to
 * reverse.
 */
#include "application/commands/EditCommands.h"
#include "application/ApplicationUndoManager.h"
#include "application/InProcessTextClipboard.h"
#include "application/ModalDialogState.h"
#include "application/ProgramClipboard.h"
#include "application/SelectedTabStatus.h"
#include "application/commands/CommandId.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
namespace Id = solmira::application::CommandId;
using solmira::data::DataCenter;

class EditCommandsTest : public testing::Test
{
protected:
    // The library is reset before the undo history is cleared, so the reset cannot leave anything
    // to undo. A new in-process clipboard also starts every test with nothing to paste.
    void SetUp() override
    {
        DataCenter::getInstance()->initializeLibrary();
        undoManager()->clearUndoHistory();
        solmira::application::ProgramClipboard::getInstance()->setTextClipboard(
            std::make_unique<solmira::application::InProcessTextClipboard>());
        solmira::application::SelectedTabStatus::getInstance()->setTab(
            solmira::application::SelectedTabStatus::programTab);
    }
    // Other tests expect program 0 to be selected, and selection outlives the fixture.
    void TearDown() override { select({0}); }

    static solmira::application::ApplicationUndoManager* undoManager()
    {
        return solmira::application::ApplicationUndoManager::getInstance();
    }
    static void select(std::vector<int> programs)
    {
        solmira::data::SelectedProgramStatus::getInstance()->setSelection(std::move(programs));
    }
    static solmira::data::ProgramData& program(int slot) { return DataCenter::getInstance()->program(slot); }

    solmira::application::EditCommands commands;
};

TEST_F(EditCommandsTest, CopyAndPasteMakeAnExactCopyThatOneUndoTakesBack)
{
    program(3).setName("Solo Lead");
    program(3).information.programmer = "someone";
    select({3});
    ASSERT_TRUE(commands.copyProgram());
    select({8});
    ASSERT_TRUE(commands.pasteProgram());
    EXPECT_EQ(program(8).getRecord(), program(3).getRecord());
    EXPECT_EQ(program(8).information.programmer, "someone");

    // Copying records no undo step and pasting records one, so a single undo restores slot 8 and
    // then nothing remains to undo.
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(program(8).getName().trimEnd(), "Init Program");
    EXPECT_FALSE(undoManager()->canUndo());

    solmira::application::ProgramClipboard::getInstance()->setTextClipboard(
        std::make_unique<solmira::application::InProcessTextClipboard>());
    // Installing a new in-process clipboard discards the copied program, so pasting has nothing to
    // read and fails.
    EXPECT_FALSE(commands.pasteProgram()) << "an empty clipboard holds no program";
}

TEST_F(EditCommandsTest, CutAndClearAreEachOneUndoableEdit)
{
    for (const auto slot : {1, 2, 3, 4, 5})
        program(slot).setName("Kept " + juce::String(slot));
    select({1, 2, 3, 4, 5});
    // Clearing five programs is one edit, so a single undo restores all five names and leaves the
    // history empty.
    ASSERT_TRUE(commands.clearPrograms());
    EXPECT_EQ(program(5).getName().trimEnd(), "Init Program");
    ASSERT_TRUE(undoManager()->undo());
    for (const auto slot : {1, 2, 3, 4, 5})
        EXPECT_EQ(program(slot).getName().trimEnd(), "Kept " + juce::String(slot));
    EXPECT_FALSE(undoManager()->canUndo());

    select({2});
    ASSERT_TRUE(commands.cutProgram());
    EXPECT_EQ(program(2).getName().trimEnd(), "Init Program");
    select({9});
    ASSERT_TRUE(commands.pasteProgram());
    // Cut empties slot 2 and still leaves its program on the clipboard for the paste into slot 9.
    EXPECT_EQ(program(9).getName().trimEnd(), "Kept 2");
}

TEST_F(EditCommandsTest, CommandsAreEnabledByTheSelectionTheTabAndTheDialogs)
{
    const auto enabled = [](std::initializer_list<int> ids)
    {
        std::vector<bool> states;
        for (const auto id : ids)
            states.push_back(solmira::application::isCommandEnabled(id));
        return states;
    };
    const auto selectionCommands = {
        (int) Id::editCopy,        (int) Id::editCut,          (int) Id::editPaste,
        (int) Id::fileLoadProgram, (int) Id::fileSaveProgram,  (int) Id::editProgramTuning,
        (int) Id::editClear,       (int) Id::midiWriteProgram, (int) Id::midiReceiveProgram};
    // With two programs selected, only the last three commands (clear, MIDI write and MIDI
    // receive) work on several programs; the six single-program commands are off.
    select({4, 7});
    EXPECT_EQ(enabled(selectionCommands),
              std::vector<bool>({false, false, false, false, false, false, true, true, true}));
    select({4});
    EXPECT_EQ(enabled(selectionCommands), std::vector<bool>(9, true));
    // Tab 1 is not the program tab, so the clipboard commands are off while loading a program
    // stays on.
    solmira::application::SelectedTabStatus::getInstance()->setTab(1);
    EXPECT_EQ(enabled({Id::editCopy, Id::editCut, Id::editPaste, Id::fileLoadProgram}),
              std::vector<bool>({false, false, false, true}));
    // With no selection, only the library-wide write stays enabled.
    select({});
    EXPECT_EQ(enabled({Id::midiWriteProgram, Id::midiReceiveProgram, Id::midiWriteLibrary}),
              std::vector<bool>({false, false, true}));

    EXPECT_FALSE(solmira::application::isCommandEnabled(Id::editUndo));
    {
        // While the scope object lives, a modal dialog counts as open and even library, new and
        // exit are disabled; leaving the block ends it.
        const solmira::application::ModalDialogScope dialog;
        EXPECT_EQ(enabled({Id::midiWriteLibrary, Id::fileNew, Id::fileExit}), std::vector<bool>(3, false));
    }
}
} // namespace
