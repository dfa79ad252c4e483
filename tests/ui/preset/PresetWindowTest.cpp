/*
 * Tests of the preset window, driven through shared singletons. SetUp installs two presets in the
 * data center, and each test opens the window through its manager and works on the preset list's
 * tree, whose root holds one branch per preset and one leaf per listed program. Selections, drops
 * onto a program pane's table, search text and preferences are pushed through, and pending
 * messages are dispatched before each check so that queued updates have landed. TearDown deletes
 * the window and resets presets, the current program, the selection and undo history, so each test
 * starts from the same state.
 */
#include "application/ApplicationUndoManager.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "support/EnglishInterface.h"
#include "support/Screenshot.h"
#include "support/TestSettingsFolder.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"
#include "ui/mainwindow/HeaderComponent.h"
#include "ui/mainwindow/ProgramPaneComponent.h"
#include "ui/preset/PresetWindowManager.h"
#include "ui/programlist/ListStyle.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::DataCenter;
using solmira::test::dispatchPendingMessages;
namespace Keys = solmira::preferences::PreferenceKeys;

/** Two installed presets: "Everything", whose program count 0 lists all 500 programs, and
    "Three Basses", which lists three. */
void installPresets()
{
    // The preset list belongs to the data center singleton and outlives each test, so it is
    // emptied first; leftovers would shift the branch indices every test relies on.
    auto& presets = DataCenter::getInstance()->getPresets();
    presets.clear();
    auto preset = std::make_unique<solmira::data::PresetData>();
    preset->information.name = "Everything";
    // A count of 0 is the case checked later to list all programs, so all 500 slots get names E0
    // to E499 that the leaves can show.
    preset->information.numOfProg = 0;
    for (int k = 0; k < 500; ++k)
        preset->program(k).setName("E" + juce::String(k));
    presets.add(*preset);
    preset = std::make_unique<solmira::data::PresetData>();
    preset->information.name = "Three Basses";
    preset->information.numOfProg = 3;
    // Four names against a count of 3: the search test looks for "Hidden Bass" and expects no
    // match, because it lies past the count.
    const char* names[] = {"Deep Bass", "Acid Bass", "Fat Bass", "Hidden Bass"};
    for (int k = 0; k < (int) std::size(names); ++k)
        preset->program(k).setName(names[k]);
    presets.add(*preset);
}

// Shared fixture: presets and library are rebuilt before each test, and the window and selection
// state are undone after it.
class PresetWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::test::useEnglishInterface();
        // Untouched library slots keep their initial names, which the drop tests read back as
        // "Init Program".
        DataCenter::getInstance()->initializeLibrary();
        installPresets();
        // Cleared so getUndoDescription reports only the action this test performs.
        solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
    }

    void TearDown() override
    {
        // Without this the manager's window would survive into the next test with a tree built
        // from this test's presets.
        solmira::ui::PresetWindowManager::getInstance()->deleteWindow();
        DataCenter::getInstance()->getPresets().clear();
        solmira::data::CurrentProgramData::getInstance()->clear();
        // Selecting a preset leaf empties the library selection, so it is put back to program 0
        // for the next test.
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
        solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
        // Runs what teardown posted now, so it cannot reach the next test.
        dispatchPendingMessages();
    }

    static solmira::preferences::PreferencesData& preferences()
    {
        return *solmira::preferences::PreferencesData::getInstance();
    }

    // Pending messages are run after show so anything the window queues while opening is handled
    // before the list is returned.
    static solmira::ui::PresetListComponent& openPresetList()
    {
        auto* manager = solmira::ui::PresetWindowManager::getInstance();
        manager->show();
        dispatchPendingMessages();
        return manager->getWindow()->getPresetList();
    }

    // No null checks: preset is a branch index under the root and program a leaf index under it,
    // both of which must exist; leaf(list, 1, 2) is the "Fat Bass" leaf of "Three Basses".
    static juce::TreeViewItem& leaf(solmira::ui::PresetListComponent& list, int preset, int program)
    {
        return *list.getTree().getRootItem()->getSubItem(preset)->getSubItem(program);
    }
};

TEST_F(PresetWindowTest, EachPresetIsABranchOfItsListedPrograms)
{
    auto& list = openPresetList();
    auto* root = list.getTree().getRootItem();
    ASSERT_EQ(root->getNumSubItems(), 2);
    EXPECT_EQ(root->getSubItem(0)->getUniqueName(), "Everything");
    EXPECT_EQ(root->getSubItem(0)->getNumSubItems(), 500) << "a program count of 0 lists every program";
    EXPECT_EQ(root->getSubItem(1)->getNumSubItems(), 3);
    // A leaf's unique name joins the preset index and the program index, so this is preset 1,
    // program 2.
    EXPECT_EQ(leaf(list, 1, 2).getUniqueName(), "Preset:1-2");
    EXPECT_EQ(leaf(list, 1, 2).getItemHeight(), 25);

    root->getSubItem(1)->setOpen(true);
    // The second argument deselects other items first, leaving only "Acid Bass" selected for the
    // screenshot.
    leaf(list, 1, 1).setSelected(true, true);
    dispatchPendingMessages();
    solmira::test::keepScreenshot(list, "preset-window");

    // Installing presets again builds the tree anew.
    DataCenter::getInstance()->getPresets().clear();
    // Clearing the presets alone does not touch the tree; the broadcast is what makes the list
    // rebuild it.
    solmira::data::PresetDataChangeBroadcaster::getInstance()->notifyPresetDataChanged();
    dispatchPendingMessages();
    EXPECT_EQ(list.getTree().getRootItem()->getNumSubItems(), 0);
}

TEST_F(PresetWindowTest, SelectingALeafMakesItsProgramCurrentUntilAProgramOfTheListIsSelected)
{
    // Made before the selection so it is already listening when the current program changes; its
    // callback is ignored.
    solmira::ui::HeaderComponent header([](int) {});
    auto& list = openPresetList();
    leaf(list, 1, 1).setSelected(true, true);
    dispatchPendingMessages();
    auto* current = solmira::data::CurrentProgramData::getInstance();
    EXPECT_EQ(current->getSource(), solmira::data::CurrentProgramData::sourcePreset);
    EXPECT_EQ(current->getProgram().getName().trimEnd(), "Acid Bass");
    EXPECT_TRUE(solmira::data::SelectedProgramStatus::getInstance()->getSelection().empty());
    // Leaf index 1 shows as a one-based, three-digit slot number: 1 becomes "Preset 002", and
    // library program 6 below becomes "Prog 007".
    EXPECT_EQ(header.getDisplay().getSlotLine(), "Preset 002");

    // Both the selection status and the current program are switched, as a click on a program of
    // the list does.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({6});
    current->selectLibraryProgram(6);
    dispatchPendingMessages();
    EXPECT_EQ(header.getDisplay().getSlotLine(), "Prog 007");
}

TEST_F(PresetWindowTest, LeavesOfTwoPresetsDroppedOnRowTenLandInTreeOrder)
{
    auto& list = openPresetList();
    leaf(list, 1, 2).setSelected(true, true);
    // Adding without deselecting leaves two leaves of different presets selected; the description
    // from either leaf stands for both.
    leaf(list, 0, 4).setSelected(true, false);
    const auto description = leaf(list, 1, 2).getDragSourceDescription();

    solmira::ui::ProgramPaneComponent page;
    page.setBounds(0, 0, 870, 900); // row 10 in sight
    auto& table = page.getLeftPane().getProgramList().getTable();
    ASSERT_TRUE(table.isInterestedInDragSource({description, nullptr, {}}));
    // y = list header + 10 rows of 25 px + 12 lands mid-row in row 10.
    const auto row10 = juce::Point<int>(200, solmira::ui::listHeaderHeight + 10 * 25 + 12);
    table.itemDropped({description, nullptr, row10});

    auto& library = DataCenter::getInstance()->getLibrary();
    EXPECT_EQ(library.program(10).getName().trimEnd(), "E4") << "the first preset's leaf comes first in the tree";
    EXPECT_EQ(library.program(11).getName().trimEnd(), "Fat Bass");
    // Only two leaves were dropped, so row 12 keeps its initial name.
    EXPECT_EQ(library.program(12).getName().trimEnd(), "Init Program");
    // The whole two-leaf drop is one undo step.
    EXPECT_EQ(solmira::application::ApplicationUndoManager::getInstance()->getUndoDescription(), "DragCopyPreset");
}

// On a filtered list the leaves land on the programs shown from the row down, not on the hidden
// programs between them.
TEST_F(PresetWindowTest, OnAFilteredListLeavesLandOnTheProgramsShown)
{
    auto& library = DataCenter::getInstance()->getLibrary();
    for (const auto slot : {3, 7, 9})
        library.program(slot).setName("Pad " + juce::String(slot));
    auto& list = openPresetList();
    leaf(list, 1, 1).setSelected(true, true);
    leaf(list, 1, 2).setSelected(true, false);
    const auto description = leaf(list, 1, 1).getDragSourceDescription();

    solmira::ui::ProgramPaneComponent page;
    page.setBounds(0, 0, 870, 900);
    page.getLeftPane().getFindBar().getField().setText("pad", juce::sendNotification);
    dispatchPendingMessages();
    auto& table = page.getLeftPane().getProgramList().getTable();
    ASSERT_TRUE(table.isInterestedInDragSource({description, nullptr, {}}));
    table.itemDropped({description, nullptr, juce::Point<int>(200, solmira::ui::listHeaderHeight + 25 + 12)});

    EXPECT_EQ(library.program(7).getName().trimEnd(), "Acid Bass") << "row 1 shows program 8";
    EXPECT_EQ(library.program(8).getName().trimEnd(), "Init Program") << "hidden, so untouched";
    EXPECT_EQ(library.program(9).getName().trimEnd(), "Fat Bass");
    page.getLeftPane().getFindBar().getField().setText({}, juce::sendNotification);
}

TEST_F(PresetWindowTest, TheSearchFieldShowsOnlyProgramsWhoseNameOrCategoryMatches)
{
    auto& list = openPresetList();
    auto* root = list.getTree().getRootItem();
    // Opened before the search so the test can check that this state returns once the search is
    // cleared.
    root->getSubItem(0)->setOpen(true);

    // Upper-case "ACID" still finds "Acid Bass"; the second argument sends the change message that
    // triggers the filtering.
    list.getSearchField().setText("ACID", true);
    dispatchPendingMessages();
    // The root is read again after each search, as the filtering builds the tree anew.
    root = list.getTree().getRootItem();
    ASSERT_EQ(root->getNumSubItems(), 1) << "a preset without a match is hidden";
    EXPECT_EQ(root->getSubItem(0)->getUniqueName(), "Three Basses");
    ASSERT_EQ(root->getSubItem(0)->getNumSubItems(), 1);
    EXPECT_EQ(root->getSubItem(0)->getSubItem(0)->getUniqueName(), "Preset:1-1") << "the leaf keeps its program";
    EXPECT_TRUE(root->getSubItem(0)->isOpen());

    list.getSearchField().setText("hidden", true);
    dispatchPendingMessages();
    EXPECT_EQ(list.getTree().getRootItem()->getNumSubItems(), 0) << "programs past the count are not listed";

    list.getSearchField().setText("bass", true);
    dispatchPendingMessages();
    // "bass" matches the three listed programs of "Three Basses".
    solmira::test::keepScreenshot(list, "preset-window-search");

    list.getSearchField().setText({}, true);
    dispatchPendingMessages();
    root = list.getTree().getRootItem();
    ASSERT_EQ(root->getNumSubItems(), 2);
    EXPECT_TRUE(root->getSubItem(0)->isOpen()) << "the branches open before the search are open again";
    EXPECT_FALSE(root->getSubItem(1)->isOpen());
}

TEST_F(PresetWindowTest, ThePreferenceTellsWhetherTheWindowIsOpenAndTheBoundsAreKept)
{
    auto* manager = solmira::ui::PresetWindowManager::getInstance();
    // Stored as closed, and with a width below the window's minimum, to see that show overrides
    // the first and corrects the second.
    preferences().setBool(Keys::showPresetWindow, false);
    preferences().setInt(Keys::presetWindowPositionX, 40);
    preferences().setInt(Keys::presetWindowPositionY, 50);
    preferences().setInt(Keys::presetWindowWidth, 50);
    preferences().setInt(Keys::presetWindowHeight, 300);
    manager->show();
    ASSERT_NE(manager->getWindow(), nullptr);
    EXPECT_TRUE(preferences().getBool(Keys::showPresetWindow, false));
    EXPECT_EQ(manager->getWindow()->getWidth(), 100) << "a stored width of 50 is raised";
    EXPECT_EQ(manager->getWindow()->getHeight(), 300);
    auto* window = manager->getWindow();
    manager->show();
    EXPECT_EQ(manager->getWindow(), window) << "a second show brings the same window forward";

    manager->getWindow()->setBounds(60, 70, 260, 480);
    // The close request only schedules deletion; the window goes on the next message dispatch.
    manager->getWindow()->closeButtonPressed();
    EXPECT_NE(manager->getWindow(), nullptr) << "not deleted inside its own callback";
    dispatchPendingMessages();
    EXPECT_EQ(manager->getWindow(), nullptr);
    EXPECT_FALSE(preferences().getBool(Keys::showPresetWindow, true)) << "the next start does not show it";
    EXPECT_EQ(preferences().getInt(Keys::presetWindowWidth, 0), 260);
    EXPECT_EQ(preferences().getInt(Keys::presetWindowPositionY, 0), 70);

    manager->show();
    // Deleting the window directly, unlike closing it, leaves the show preference set.
    manager->deleteWindow(); // quitting with the window open
    EXPECT_TRUE(preferences().getBool(Keys::showPresetWindow, false)) << "the next start shows it again";
}
} // namespace
