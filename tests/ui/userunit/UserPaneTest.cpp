/*
 * Tests for the user unit pane, the list of one family's user slots. Each test starts with every
 * slot filled and a dialog log installed. show() builds the pane for a family and puts it on the
 * desktop. SyntheticMouse then clicks, drags or drops files on points that rowPoint() works out,
 * and the test checks the slot names, the selection and the undo description. TearDown() puts the
 * slots and dialogs back, so no test sees another's changes.
 */
#include "application/ApplicationUndoManager.h"
#include "application/filecommands/FileDropProcessor.h"
#include "support/EnglishInterface.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/Screenshot.h"
#include "support/SyntheticMouse.h"
#include "support/TestSettingsFolder.h"
#include "support/UnitPackages.h"
#include "support/UserSlots.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"
#include "ui/mainwindow/MainComponent.h"
#include "ui/programlist/ListStyle.h"
#include "ui/userunit/UserPaneComponent.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::UserUnitFamily;
using solmira::data::UserUnitKind;
using solmira::test::dispatchPendingMessages;
using solmira::test::UserSlots;

class UserPaneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // English is set first, so the header and tab texts the tests compare are the English
        // ones.
        solmira::test::useEnglishInterface();
        // Every slot starts filled. Judging by the expected names, slot 2 of the delay list reads
        // "3-2", so each test knows every name before it drags or drops.
        UserSlots::fillEverySlot();
        // Dialogs are recorded into `dialogs` instead of shown, so a test can check that no error
        // was raised.
        solmira::test::RecordingFileCommandDialogs::install(dialogs);
    }

    void TearDown() override
    {
        // The pane lets go of the fixture's look-and-feel before it is destroyed, and is destroyed
        // before the slots are reset.
        if (pane != nullptr)
            pane->setLookAndFeel(nullptr);
        pane.reset();
        solmira::test::RecordingFileCommandDialogs::reset();
        UserSlots::reset();
        // Messages queued during the test run here, so none of them is delivered in the next test.
        dispatchPendingMessages();
    }

    /** The pane of a family on the desktop, as its tab shows it. */
    solmira::ui::UserPaneComponent& show(int unitKind)
    {
        // A new pane replaces any earlier one, which the unique_ptr then destroys.
        pane = std::make_unique<solmira::ui::UserPaneComponent>(UserUnitFamily::of(unitKind));
        pane->setLookAndFeel(&lookAndFeel);
        pane->addToDesktop(0);
        pane->setVisible(true);
        // Pending messages run before the pane is returned, so it has laid out its rows before any
        // point is computed from them.
        dispatchPendingMessages();
        return *pane;
    }

    /** A point in the NAME column of a row. */
    juce::Point<int> rowPoint(int row, int down = 12) const
    {
        // The y of a row is the header height, plus row times row height, plus `down`. With header
        // H and row height R, row 3 gives H + 3R + 12. A `down` of 2 lands in the upper part of
        // the row, which the reorder test uses as the gap before it. Row numbers past the last row
        // give points below the list.
        return {120, solmira::ui::listHeaderHeight + row * pane->getRowHeight() + down};
    }

    // Declared before `pane`, so it is destroyed after it.
    solmira::ui::DefaultLookAndFeel lookAndFeel;
    std::unique_ptr<solmira::ui::UserPaneComponent> pane;
    // The folder where the unit packages of the tests are written.
    solmira::test::TemporaryFolder folder;
    // Filled by the installed recording dialogs; the file-drop test expects its errors to stay
    // empty.
    solmira::test::RecordingFileCommandDialogs::Log dialogs;
};

TEST_F(UserPaneTest, EmptySlotsShowDashesAndLoadedUnitsTheirHeader)
{
    auto& oscillators = show(UserUnitKind::oscillator);
    ASSERT_EQ(oscillators.getList().getTable().getModel()->getNumRows(), 16);
    // The clear action is performed directly, without the undo manager, and deleted as soon as it
    // returns. Slot 4 ends empty.
    std::unique_ptr<juce::UndoableAction>(UserUnitFamily::of(UserUnitKind::oscillator).makeClearAction(4))->perform();
    ASSERT_TRUE(solmira::application::FileDropProcessor().loadUserUnitData(
        solmira::test::writeUnitPackage(folder, "osc", "Wavetable"), 1, UserUnitKind::oscillator));
    dispatchPendingMessages();

    auto& view = oscillators.getView();
    using Column = solmira::ui::UserListView::ColumnId;
    // The number column is one-based and stays filled for an empty slot: index 4 shows "5".
    EXPECT_EQ(view.cellText(4, Column::numberColumn), "5");
    for (const auto column : {Column::nameColumn, Column::versionColumn, Column::apiColumn})
        EXPECT_EQ(view.cellText(4, column), "---") << "column " << (int) column;
    EXPECT_EQ(view.cellText(1, Column::nameColumn), "Wavetable");
    EXPECT_EQ(view.cellText(1, Column::versionColumn), "1.00-0");
    EXPECT_EQ(view.cellText(1, Column::apiColumn), "1.02-0");
    EXPECT_EQ(oscillators.getList().getTable().getHeader().getColumnName(Column::apiColumn), "API");
    solmira::test::keepScreenshot(oscillators, "user-oscillators");
}

TEST_F(UserPaneTest, CtrlDraggingThreeDelaySlotsOntoTheLastRowCopiesThemThere)
{
    auto& delays = show(UserUnitKind::delayEffect);
    solmira::test::SyntheticMouse mouse(delays);
    // A click on row 0, then a shift-click on row 2, selects the range 0 to 2.
    mouse.click(rowPoint(0));
    mouse.pause();
    mouse.click(rowPoint(2), juce::ModifierKeys::shiftModifier);
    mouse.pause();
    dispatchPendingMessages();
    ASSERT_EQ(solmira::application::SelectedUserDelFXStatus::getInstance()->getSelection(),
              (std::vector<int>{0, 1, 2}));

    const juce::ModifierKeys ctrl(juce::ModifierKeys::ctrlModifier);
    // The ctrl press is on row 1, inside the selection. Ctrl makes the drag copy, as the test name
    // and the "DragCopy" undo description show.
    mouse.press(rowPoint(1), ctrl);
    mouse.dragTo(rowPoint(7), ctrl);
    solmira::test::keepScreenshot(delays, "user-delay-copy-drag");
    mouse.release(ctrl);
    // currentModifiers is process-wide in JUCE. Clearing it keeps ctrl from staying down for later
    // code.
    juce::ModifierKeys::currentModifiers = {};
    dispatchPendingMessages();

    // The three copies fill slots 5 to 7 and overwrite what was there. The block ends on the last
    // row it was dropped onto, and slots 0 to 4 are unchanged.
    EXPECT_EQ(UserSlots::namesOf(UserUnitFamily::of(UserUnitKind::delayEffect)),
              (std::vector<juce::String>{"3-0", "3-1", "3-2", "3-3", "3-4", "3-0", "3-1", "3-2"}));
    EXPECT_EQ(solmira::application::SelectedUserDelFXStatus::getInstance()->getSelection(), (std::vector<int>{5, 6, 7}))
        << "the copies are selected";
    EXPECT_EQ(solmira::application::ApplicationUndoManager::getInstance()->getUndoDescription(), "DragCopy");
}

TEST_F(UserPaneTest, ACopyDroppedBelowTheLastRowChangesNothingAndKeepsTheSelection)
{
    auto& delays = show(UserUnitKind::delayEffect);
    // Row 9 is one row past the eight delay rows. The assertion makes sure that point is still
    // inside the pane.
    ASSERT_GT(delays.getHeight(), rowPoint(9).y) << "the list has room below its eight rows";
    solmira::test::SyntheticMouse mouse(delays);
    mouse.click(rowPoint(2));
    mouse.pause();
    dispatchPendingMessages();
    const auto before = UserSlots::namesOf(UserUnitFamily::of(UserUnitKind::delayEffect));

    const juce::ModifierKeys ctrl(juce::ModifierKeys::ctrlModifier);
    mouse.press(rowPoint(2), ctrl);
    mouse.dragTo(rowPoint(9), ctrl);
    mouse.release(ctrl);
    juce::ModifierKeys::currentModifiers = {};
    dispatchPendingMessages();

    EXPECT_EQ(UserSlots::namesOf(UserUnitFamily::of(UserUnitKind::delayEffect)), before);
    // The failed drop leaves the selection on the single row that was clicked.
    EXPECT_EQ(solmira::application::SelectedUserDelFXStatus::getInstance()->getSelection(), (std::vector<int>{2}));
}

TEST_F(UserPaneTest, DraggingWithoutCtrlReordersTheSlots)
{
    auto& reverbs = show(UserUnitKind::reverbEffect);
    solmira::test::SyntheticMouse mouse(reverbs);
    mouse.click(rowPoint(6));
    mouse.pause();
    mouse.press(rowPoint(6));
    // The moved slot is inserted before row 1. Everything from 4-1 to 4-5 shifts down one place,
    // and 4-7 stays last.
    mouse.dragTo(rowPoint(1, 2)); // the upper part of row 1: the gap before it
    mouse.release();
    dispatchPendingMessages();
    EXPECT_EQ(UserSlots::namesOf(UserUnitFamily::of(UserUnitKind::reverbEffect)),
              (std::vector<juce::String>{"4-0", "4-6", "4-1", "4-2", "4-3", "4-4", "4-5", "4-7"}));
    // The selection follows the moved slot to its new index 1.
    EXPECT_EQ(solmira::application::SelectedUserRevFXStatus::getInstance()->getSelection(), (std::vector<int>{1}));
}

TEST_F(UserPaneTest, UnitFilesDroppedOnARowLoadFromThatRow)
{
    auto& oscillators = show(UserUnitKind::oscillator);
    const juce::StringArray files{solmira::test::writeUnitPackage(folder, "osc", "Saw").getFullPathName(),
                                  solmira::test::writeUnitPackage(folder, "osc", "Square").getFullPathName(),
                                  solmira::test::writeUnitPackage(folder, "osc", "Noise").getFullPathName()};
    ASSERT_TRUE(oscillators.isInterestedInFileDrag(files));
    // The pane is made taller, so a point below the sixteenth row still lies inside it.
    oscillators.setSize(oscillators.getWidth(), 700); // room below the last row
    // Row 16 is one past the last oscillator row. Files dropped there load nothing, and slot 15
    // keeps its filled name "1-15".
    const auto belowTheRows = rowPoint(16, 20);
    oscillators.filesDropped(files, belowTheRows.x, belowTheRows.y);
    EXPECT_EQ(UserSlots::nameOf(UserUnitFamily::of(UserUnitKind::oscillator), 15), "1-15") << "nothing below the rows";

    const auto row14 = rowPoint(14);
    // The three files load in order from row 14: Saw into 14 and Square into 15. Noise finds no
    // slot after 15, and the empty error log shows that this raises no dialog.
    oscillators.filesDropped(files, row14.x, row14.y);
    EXPECT_EQ(UserSlots::nameOf(UserUnitFamily::of(UserUnitKind::oscillator), 14), "Saw");
    EXPECT_EQ(UserSlots::nameOf(UserUnitFamily::of(UserUnitKind::oscillator), 15), "Square");
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(UserPaneTest, TheMainWindowShowsTheFourListsOnTabsOneToFour)
{
    solmira::ui::MainComponent main;
    auto& tabs = main.getTabs();
    for (const auto& family : UserUnitFamily::all())
    {
        // Each family names its own tab. The page there must be a user pane for that family's unit
        // kind, with its table name.
        auto* page = dynamic_cast<solmira::ui::UserPaneComponent*>(tabs.getTabContentComponent(family.tab));
        ASSERT_NE(page, nullptr) << family.tab;
        EXPECT_EQ(page->getView().getFamily().unitKind, family.unitKind);
        EXPECT_EQ(page->getList().getTable().getName(), family.tableName);
    }
    EXPECT_EQ(tabs.getTabNames()[1], "USER OSCILLATORS");
}
} // namespace
