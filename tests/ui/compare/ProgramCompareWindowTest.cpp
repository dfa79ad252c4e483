/*
 * Opens the program compare window through the edit-compare menu command, with one library program
 * and one preset program selected. It then checks the column captions, the only-differences
 * filter, and that the window follows a like toggle and its undo. SetUp builds a library and a
 * single Basses preset with two named programs. TearDown closes the windows and clears presets,
 * the current program, the selection and the undo history, so the singletons carry nothing into
 * later tests. dispatchPendingMessages runs after each change, so queued updates are done before
 * the assertions.
 */
#include "ui/compare/ProgramCompareWindow.h"
#include "application/ApplicationUndoManager.h"
#include "application/commands/CommandId.h"
#include "application/programlist/ProgramListController.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "support/EnglishInterface.h"
#include "support/Screenshot.h"
#include "support/SyntheticMouse.h"
#include "support/TestSettingsFolder.h"
#include "ui/menu/ApplicationMenuCommands.h"
#include "ui/preset/PresetWindowManager.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::CommandId::editCompare;
using solmira::data::DataCenter;
using solmira::test::dispatchPendingMessages;
using solmira::ui::ProgramCompareWindow;

class ProgramCompareWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::test::useEnglishInterface();
        DataCenter::getInstance()->initializeLibrary();
        auto& presets = DataCenter::getInstance()->getPresets();
        presets.clear();
        auto preset = std::make_unique<solmira::data::PresetData>();
        preset->information.name = "Basses";
        // numOfProg says the preset holds two programs, matching the two names set below.
        preset->information.numOfProg = 2;
        preset->program(0).setName("Deep Bass");
        preset->program(1).setName("Acid Bass");
        presets.add(*preset);
        // Undo history starts empty, so the undo later in the test reverts only the like toggle.
        solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
    }

    void TearDown() override
    {
        // Deleting a window that is not open is a delete of null and does nothing.
        delete ProgramCompareWindow::getOpenWindow();
        solmira::ui::PresetWindowManager::getInstance()->deleteWindow();
        DataCenter::getInstance()->getPresets().clear();
        solmira::data::CurrentProgramData::getInstance()->clear();
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({});
        solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
        // Runs the messages queued by the deletions before the next test starts.
        dispatchPendingMessages();
    }
};

TEST_F(ProgramCompareWindowTest, ComparesAListProgramWithThePresetWindowsFollowingEditsAndUndo)
{
    auto* presetWindows = solmira::ui::PresetWindowManager::getInstance();
    presetWindows->show();
    dispatchPendingMessages();
    auto& tree = presetWindows->getWindow()->getPresetList().getTree();
    // Selects the second program, Acid Bass, of the first preset in the preset tree; together with
    // the library selection below, this gives the compare command its two sides.
    tree.getRootItem()->getSubItem(0)->getSubItem(1)->setSelected(true, true);
    // Library index 4 is program number 5, shown as Prog 005 in the caption.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({4});
    dispatchPendingMessages();

    ASSERT_TRUE(solmira::application::isCommandEnabled(editCompare));
    solmira::ui::ApplicationMenuCommands commands;
    commands.perform(juce::ApplicationCommandTarget::InvocationInfo(editCompare));
    auto* window = ProgramCompareWindow::getOpenWindow();
    ASSERT_NE(window, nullptr);
    auto& content = window->getContent();
    auto& header = content.getTable().getHeader();
    // Column 2 shows the library program with its three-digit one-based number and name; column 3
    // shows the preset's name and the one-based number of its program.
    EXPECT_EQ(header.getColumnName(2), "Prog 005 Init Program");
    EXPECT_EQ(header.getColumnName(3), "Basses [002] Acid Bass");
    const auto differences = content.getModel().countDifferences();
    const auto allLines = content.getNumRows();
    // At least one difference is needed, so the filter below has something to leave.
    ASSERT_GT(differences, 0);

    // A click on the toggle leaves the differing rows under the captions of their parts.
    auto& toggle = content.getOnlyDifferencesToggle();
    // The toggle's centre is converted into window coordinates, so the click goes through the
    // window's normal mouse handling.
    solmira::test::SyntheticMouse(*window).click(window->getLocalPoint(&toggle, toggle.getLocalBounds().getCentre()));
    dispatchPendingMessages();
    const auto differingLines = content.getNumRows();
    EXPECT_LT(differingLines, allLines);
    // More rows remain than there are differences, because each part's caption row stays above its
    // differing rows.
    EXPECT_GT(differingLines, differences);
    solmira::test::keepScreenshot(*window, "compare-window");

    // Liking the list program makes its like row differ; undo takes the row away again.
    solmira::application::ProgramListController(DataCenter::getInstance()->getLibrary()).toggleLike(4);
    dispatchPendingMessages();
    // After the message loop the model counts one more difference, and the filtered table shows
    // one more row.
    EXPECT_EQ(content.getModel().countDifferences(), differences + 1);
    EXPECT_EQ(content.getNumRows(), differingLines + 1);
    // Undo removes that row again while the filter is still on.
    solmira::application::ApplicationUndoManager::getInstance()->undo();
    dispatchPendingMessages();
    EXPECT_EQ(content.getNumRows(), differingLines);

    // Escape closes the window, and the open-window pointer returns to null.
    window->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    dispatchPendingMessages();
    EXPECT_EQ(ProgramCompareWindow::getOpenWindow(), nullptr);
}
} // namespace
