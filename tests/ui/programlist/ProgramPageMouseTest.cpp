/*
 * Mouse tests of the program page. SetUp names the 500 library programs P0 to P499, selects
 * program 0 and puts a program pane on the desktop with the default look and feel. Each test
 * drives it with a synthetic mouse at points computed from row numbers, then reads the library,
 * the selection status, the undo history or the live sets. Pending messages run after gestures so
 * the list and displays have caught up before checks. TearDown detaches the look and feel,
 * destroys the page, deletes the list view state singleton and resets undo and selection, so
 * filters and scroll positions do not leak between tests.
 */
#include "application/ApplicationUndoManager.h"
#include "application/commands/EditCommands.h"
#include "application/programlist/ProgramListViewState.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "data/program/ProgramData.h"
#include "support/EnglishInterface.h"
#include "support/Screenshot.h"
#include "support/SyntheticMouse.h"
#include "support/TestSettingsFolder.h"
#include "ui/liveset/LiveSetDisplayComponent.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"
#include "ui/mainwindow/ProgramPaneComponent.h"
#include "ui/programlist/ProgramListItemLabel.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::DataCenter;
using solmira::test::dispatchPendingMessages;
using solmira::test::SyntheticMouse;

class ProgramPageMouseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::test::useEnglishInterface();
        DataCenter::getInstance()->initializeLibrary();
        // Distinct names let each check tell which program ended up in which slot.
        for (int i = 0; i < 500; ++i)
            DataCenter::getInstance()->program(i).setName("P" + juce::String(i));
        solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});

        pageOwner = std::make_unique<solmira::ui::ProgramPaneComponent>();
        page().setLookAndFeel(&lookAndFeel);
        page().setBounds(0, 0, 870, 555);
        // On the desktop and visible, the page takes the synthetic mouse events and drags as a
        // real window would.
        page().addToDesktop(0);
        page().setVisible(true);
        dispatchPendingMessages();
    }

    void TearDown() override
    {
        // Detached before the page is destroyed, so the page never refers to a look and feel it is
        // not using anymore.
        page().setLookAndFeel(nullptr);
        pageOwner.reset();
        // getInstanceWithoutCreating avoids making a view state only to delete it; deleting it
        // drops the filter and scroll state of this test.
        delete solmira::application::ProgramListViewState::getInstanceWithoutCreating();
        solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
        dispatchPendingMessages();
    }

    /** A point in the number column of a row, where the row itself takes the mouse and a click edits nothing. */
    juce::Point<int> rowPoint(int row, int down = 12)
    {
        // Rows start below the find bar and the header: with 25-px rows, rowPoint(5, 2) is 2 px
        // into row 5, the gap before it, and the default 12 is mid-row.
        const auto rowHeight = page().getLeftPane().getRowHeight();
        return {20, solmira::ui::ProgramFindBar::height + solmira::ui::LeftPaneComponent::headerHeight +
                        row * rowHeight + down};
    }

    // Names are padded to a fixed width, so trailing spaces are trimmed before comparing.
    static juce::String nameOf(int program) { return DataCenter::getInstance()->program(program).getName().trimEnd(); }

    solmira::ui::ProgramPaneComponent& page() { return *pageOwner; }

    solmira::ui::DefaultLookAndFeel lookAndFeel;
    // Made after the fonts are registered.
    std::unique_ptr<solmira::ui::ProgramPaneComponent> pageOwner;
};

TEST_F(ProgramPageMouseTest, DraggingTwoSelectedRowsMovesThemToTheGap)
{
    SyntheticMouse mouse(page());
    mouse.click(rowPoint(0));
    // A pause between clicks keeps the next click from counting as a double-click with this one.
    mouse.pause();
    mouse.click(rowPoint(1), juce::ModifierKeys::shiftModifier);
    mouse.pause();
    dispatchPendingMessages();
    ASSERT_EQ(solmira::data::SelectedProgramStatus::getInstance()->getSelection(), (std::vector<int>{0, 1}));

    mouse.press(rowPoint(0));
    mouse.dragTo(rowPoint(5, 2)); // the upper part of row 5: the gap before it
    mouse.release();
    dispatchPendingMessages();

    // Rows 0 and 1 moved to the gap before row 5: P2 to P4 move up two places and P0, P1 land in
    // rows 3 and 4, just above P5.
    const std::vector<juce::String> expected{"P2", "P3", "P4", "P0", "P1", "P5"};
    for (int i = 0; i < (int) expected.size(); ++i)
        EXPECT_EQ(nameOf(i), expected[(std::size_t) i]) << "row " << i;
    EXPECT_EQ(solmira::data::SelectedProgramStatus::getInstance()->getSelection(), (std::vector<int>{3, 4}))
        << "the moved rows stay selected";
    EXPECT_EQ(page().getLeftPane().getProgramList().getTable().getSelectedRows().size(), 2);

    // The move undoes as one step: P0 and P3 are back in their own slots.
    ASSERT_TRUE(solmira::application::ApplicationUndoManager::getInstance()->undo());
    EXPECT_EQ(nameOf(0), "P0");
    EXPECT_EQ(nameOf(3), "P3");
}

// "P49" shows programs 49 and 490 to 499 in rows 0 to 10: what the user does to a row acts on the
// program it shows, and reordering is refused.
TEST_F(ProgramPageMouseTest, OnAFilteredListEveryGestureActsOnTheProgramShown)
{
    auto& find = page().getLeftPane().getFindBar();
    find.getField().setText("P49", juce::sendNotification);
    dispatchPendingMessages();
    // "P49" matches P49 and P490 to P499, 11 programs; row 2 therefore shows program 491.
    EXPECT_EQ(find.getCount().getText(), "11 of 500");
    EXPECT_TRUE(find.getHint().isVisible());

    SyntheticMouse mouse(page());
    mouse.click(rowPoint(2));
    mouse.pause();
    dispatchPendingMessages();
    ASSERT_EQ(solmira::data::SelectedProgramStatus::getInstance()->getSelection(), (std::vector<int>{491}));
    // Clearing turns program 491 into "Init Program", which no longer matches the filter.
    EXPECT_TRUE(solmira::application::EditCommands().clearSelection());
    dispatchPendingMessages();
    EXPECT_EQ(nameOf(491), "Init Program");
    EXPECT_EQ(find.getCount().getText(), "10 of 500") << "the cleared program no longer matches";
    EXPECT_TRUE(solmira::data::SelectedProgramStatus::getInstance()->getSelection().empty())
        << "a program the filter hides leaves the selection: Clear again acts on nothing";

    mouse.click(rowPoint(0));
    mouse.pause();
    // Ctrl is held once the drag is under way, as a press with it would toggle the row's selection.
    const juce::ModifierKeys ctrl(juce::ModifierKeys::ctrlModifier);
    mouse.press(rowPoint(0));
    mouse.dragTo(rowPoint(3), ctrl);
    mouse.release(ctrl);
    // The global modifier state is reset, or Ctrl would still count as held for the plain drag
    // below.
    juce::ModifierKeys::currentModifiers = {};
    dispatchPendingMessages();
    // After the clear the rows show 49, 490, 492 and 493, so row 3 is program 493; program 3,
    // hidden by the filter, keeps its name.
    EXPECT_EQ(nameOf(493), "P49") << "a copy onto row 3, which shows program 493";
    EXPECT_EQ(nameOf(3), "P3");
    mouse.pause();
    mouse.press(rowPoint(0));
    // A drag without Ctrl is a move, which the filtered list refuses.
    mouse.dragTo(rowPoint(4, 2));
    mouse.release();
    dispatchPendingMessages();
    EXPECT_EQ(nameOf(49), "P49") << "no reorder on a filtered list";
    EXPECT_EQ(nameOf(492), "P492");
}

// The first click on a LIKE cell selects the row; a click on the row selected already toggles the mark.
TEST_F(ProgramPageMouseTest, AClickOnTheLikeCellOfTheSelectedRowTogglesTheMark)
{
    const auto likeOf = [](int program)
    { return solmira::data::ProgramData::likeText(DataCenter::getInstance()->program(program).getRecord()); };
    SyntheticMouse mouse(page());
    // x = 360 falls in the LIKE column of row 4.
    const juce::Point<int> likeCell{360, rowPoint(4).y};
    mouse.click(likeCell);
    mouse.pause();
    dispatchPendingMessages();
    EXPECT_EQ(likeOf(4), "---") << "the click that selects changes nothing";
    mouse.click(likeCell);
    mouse.pause();
    dispatchPendingMessages();
    EXPECT_EQ(likeOf(4), "@");
    EXPECT_EQ(solmira::application::ApplicationUndoManager::getInstance()->getUndoDescription(), "SetProgramLike");
    ASSERT_TRUE(solmira::application::ApplicationUndoManager::getInstance()->undo());
    EXPECT_EQ(likeOf(4), "---");
}

TEST_F(ProgramPageMouseTest, ANameBeingTypedSurvivesARefreshOfItsRow)
{
    SyntheticMouse mouse(page());
    mouse.click(rowPoint(0));
    mouse.pause();
    // Two clicks with no pause between them make the double-click that opens the name editor.
    const juce::Point<int> name{60, rowPoint(0).y};
    mouse.click(name);
    mouse.click(name);
    dispatchPendingMessages();

    solmira::ui::ProgramListItemLabel* label = nullptr;
    // Recursive walk over the whole component tree, since the label being edited sits somewhere
    // inside the list rows.
    std::function<void(juce::Component&)> find = [&](juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* item = dynamic_cast<solmira::ui::ProgramListItemLabel*>(child);
                item != nullptr && item->isBeingEdited())
                label = item;
            find(*child);
        }
    };
    find(page());
    ASSERT_NE(label, nullptr) << "a double-click on the name opens its editor";
    label->getCurrentTextEditor()->setText({}, false);
    label->getCurrentTextEditor()->insertTextAtCaret(juce::String::fromUTF8("Ünder_Pad € too long"));
    // Trace: Ü, _ and € are dropped, leaving "nderPad  too long", which is cut at 12 characters to
    // "nderPad  too".
    EXPECT_EQ(label->getCurrentTextEditor()->getText(), "nderPad  too")
        << "what the instrument cannot show is refused as it is typed, and 12 characters at most";
    label->getCurrentTextEditor()->setText("Half typ", false);

    // Another program changes while the name is typed: every visible row is refreshed.
    DataCenter::getInstance()->program(3).setName("Elsewhere");
    // The change notice refreshes every visible row, including the one whose editor is open.
    solmira::data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    dispatchPendingMessages();
    ASSERT_TRUE(label->isBeingEdited());
    EXPECT_EQ(label->getCurrentTextEditor()->getText(), "Half typ");
    // Passing false keeps the typed text, so closing the editor stores "Half typ" in program 0.
    label->hideEditor(false);
    dispatchPendingMessages();
    EXPECT_EQ(nameOf(0), "Half typ");
}

TEST_F(ProgramPageMouseTest, APressOnASelectedRowKeepsTheSelectionUntilRelease)
{
    SyntheticMouse mouse(page());
    mouse.click(rowPoint(2));
    mouse.pause();
    mouse.click(rowPoint(4), juce::ModifierKeys::shiftModifier);
    mouse.pause();
    // A press on row 3, which is already in the selection, keeps rows 2 to 4 so a drag could carry
    // all three; only the release without a drag narrows it to row 3.
    mouse.press(rowPoint(3));
    dispatchPendingMessages();
    EXPECT_EQ(solmira::data::SelectedProgramStatus::getInstance()->getSelection(), (std::vector<int>{2, 3, 4}));
    mouse.release();
    dispatchPendingMessages();
    EXPECT_EQ(solmira::data::SelectedProgramStatus::getInstance()->getSelection(), (std::vector<int>{3}));
}

TEST_F(ProgramPageMouseTest, LiveSetEntriesTakeAProgramAndADoubleClickEmptiesThem)
{
    const auto liveSetTop = page().getHeight() - solmira::ui::ProgramPaneComponent::rightPaneTop;
    // Three columns of 97 px in and one row of 48 px down: the entry in row 1, column 2, which the
    // test calls B3.
    const juce::Point<int> entryB3{85 + 2 * 97 + 40, liveSetTop + 7 + 48 + 20};
    SyntheticMouse mouse(page());

    mouse.click(rowPoint(7));
    mouse.pause();
    mouse.press(rowPoint(7));
    mouse.dragTo(entryB3);
    mouse.release();
    mouse.pause();
    dispatchPendingMessages();
    auto& liveSets = DataCenter::getInstance()->getLibrary().liveSets();
    ASSERT_EQ(liveSets.entry(1, 2), 7) << "the dragged program is assigned";
    auto* display = dynamic_cast<solmira::ui::LiveSetDisplayComponent*>(page().getComponentAt(entryB3));
    ASSERT_NE(display, nullptr);
    // Program 7 shows as the one-based "008".
    EXPECT_EQ(display->getNumberText(), "008");
    EXPECT_EQ(display->getNameText().trimEnd(), "P7");
    solmira::test::keepScreenshot(page(), "program-page");

    // Two quick clicks on the entry make the double-click that empties it.
    mouse.click(entryB3);
    mouse.click(entryB3);
    dispatchPendingMessages();
    EXPECT_EQ(liveSets.entry(1, 2), solmira::data::LiveSetData::emptyEntry);
    EXPECT_EQ(display->getNumberText(), "---");
    EXPECT_EQ(display->getNameText(), "------");

    // Undo brings back the assignment, and the display follows once messages run.
    ASSERT_TRUE(solmira::application::ApplicationUndoManager::getInstance()->undo());
    dispatchPendingMessages();
    EXPECT_EQ(display->getNumberText(), "008");
}

// A drag toward the live sets crosses the list's lower edge: the list stays where it is. Held in the
// band at the edge, the pointer scrolls the list row by row.
TEST_F(ProgramPageMouseTest, TheListScrollsOnlyWhileTheDragStaysAtItsEdge)
{
    auto& table = page().getLeftPane().getProgramList().getTable();
    const auto rowHeight = table.getRowHeight();
    // The first visible row is the viewport's y offset divided by the row height.
    const auto firstVisibleRow = [&] { return table.getViewport()->getViewPositionY() / rowHeight; };
    const auto liveSetTop = page().getHeight() - solmira::ui::ProgramPaneComponent::rightPaneTop;
    const juce::Point<int> entryA1{85 + 40, liveSetTop + 7 + 20};
    SyntheticMouse mouse(page());

    mouse.click(rowPoint(3));
    mouse.pause();
    mouse.press(rowPoint(3));
    // Steady steps cross the list's lower edge on the way to the live sets without lingering in
    // the edge band.
    mouse.dragSteadilyTo(entryA1);
    mouse.release();
    mouse.pause();
    dispatchPendingMessages();
    EXPECT_EQ(DataCenter::getInstance()->getLibrary().liveSets().entry(0, 0), 3);
    EXPECT_EQ(firstVisibleRow(), 0);
    // The drag's picture goes at the next check of the drag container's timer.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(300);

    // The list's bottom in page coordinates; 6 px above it is inside the band where a held drag
    // scrolls.
    const auto listBottom = page().getLocalArea(&table, table.getLocalBounds()).getBottom();
    mouse.click(rowPoint(3));
    mouse.pause();
    mouse.press(rowPoint(3));
    mouse.dragSteadilyTo({260, listBottom - 6});
    std::vector<int> seen{firstVisibleRow()};
    // Six waits of one auto-scroll interval each, recording the first visible row after every one.
    for (int tick = 0; tick < 6; ++tick)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil(
            solmira::ui::DraggableTableListBox::autoScrollIntervalMs);
        seen.push_back(firstVisibleRow());
    }
    mouse.dragSteadilyTo(rowPoint(2));
    mouse.release();
    dispatchPendingMessages();
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i] - seen[i - 1], solmira::application::DropHoverGeometry::fastestScrollRows) << "tick " << i;
    EXPECT_GT(seen.back(), seen.front()) << "held at the edge, the list scrolls";
    EXPECT_LT(seen.back(), 60) << "a few rows per step, not a share of the whole list";
}
} // namespace
