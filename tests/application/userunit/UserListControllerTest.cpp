/*
 * Tests the list controllers for user units over DataCenter's user data. dragCopy takes pairs of
 * target and source slots, dragInsert takes an order computed by DragInsertOrder, and each list
 * publishes its selection through its own status singleton. Every change is a single undo step.
 * SetUp fills every slot of every list with a name made of a list number and the slot index, as
 * "3-7" for slot 7 of the delay list, so names show where each unit came from. TearDown puts the
 * slots back.
 */
#include "application/userunit/UserListController.h"
#include "application/ApplicationUndoManager.h"
#include "application/programlist/DragCopyTarget.h"
#include "application/programlist/DragInsertOrder.h"
#include "application/userunit/UserListDragItem.h"
#include "data/DataCenter.h"
#include "support/TestSettingsFolder.h"
#include "support/UserSlots.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::UserUnitFamily;
using solmira::test::UserSlots;

class UserListControllerTest : public testing::Test
{
protected:
    void SetUp() override { UserSlots::fillEverySlot(); }
    void TearDown() override { UserSlots::reset(); }
};

TEST_F(UserListControllerTest, ACtrlDragOntoTheLastDelaySlotCopiesTheBlockThatEndsThere)
{
    const auto& delays = UserUnitFamily::of(solmira::data::UserUnitKind::delayEffect);
    solmira::application::UserDelFXListController controller(solmira::data::DataCenter::getInstance()->getUserData());
    // Three rows dropped on slot 7, the last of 8, cannot start there. The block is placed to end
    // at slot 7, so slots 5, 6 and 7 receive slots 0, 1 and 2.
    controller.dragCopy(solmira::application::DragCopyTarget(delays.slotCount).map(7, {0, 1, 2}));

    EXPECT_EQ(UserSlots::namesOf(delays),
              (std::vector<juce::String>{"3-0", "3-1", "3-2", "3-3", "3-4", "3-0", "3-1", "3-2"}));
    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    EXPECT_EQ(undoManager->getUndoDescription(), "DragCopy");
    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ(UserSlots::nameOf(delays, 7), "3-7");
    EXPECT_FALSE(undoManager->canUndo()) << "one step";
}

TEST_F(UserListControllerTest, DraggingTheFirstSlotAfterTheLastMovesItThereInEachListAlone)
{
    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    for (const auto& family : UserUnitFamily::all())
    {
        SCOPED_TRACE(family.tableName);
        const auto before = UserSlots::namesOfEveryList();
        solmira::application::UserListController controller(family,
                                                            solmira::data::DataCenter::getInstance()->getUserData());
        solmira::application::DragInsertOrder order(family.slotCount);
        // Moves row 0 to the insertion point after the last row.
        order.compute({0}, family.slotCount);
        controller.dragInsert(order.getOrder());

        auto expected = before;
        // namesOfEveryList holds one list per tab, starting with tab 1, so the index is tab - 1.
        auto& list = expected[(std::size_t) family.tab - 1];
        // For 8 slots, 0..7 becomes 1..7 followed by 0.
        std::rotate(list.begin(), list.begin() + 1, list.end());
        EXPECT_EQ(UserSlots::namesOfEveryList(), expected) << "slot 0 went last, the others moved up by one";
        EXPECT_EQ(undoManager->getUndoDescription(), "DragInsert");
        ASSERT_TRUE(undoManager->undo());
        // Undo restores every list, including the ones the drag should not have touched.
        EXPECT_EQ(UserSlots::namesOfEveryList(), before);
    }
}

TEST_F(UserListControllerTest, ASourceOutsideTheListReadsAsAnEmptySlot)
{
    const auto& oscillators = UserUnitFamily::of(solmira::data::UserUnitKind::oscillator);
    solmira::application::UserOscListController controller(solmira::data::DataCenter::getInstance()->getUserData());
    // Source 16 lies outside the list, so target 3 becomes empty; slot 2 is copied to slot 4.
    controller.dragCopy({{3, 16}, {4, 2}});
    EXPECT_EQ(UserSlots::nameOf(oscillators, 3), "");
    EXPECT_EQ(oscillators.slotOf(solmira::data::DataCenter::getInstance()->getUserData(), 3).getSlotState(),
              solmira::data::UserSlotData::slotEmpty);
    EXPECT_EQ(UserSlots::nameOf(oscillators, 4), "1-2");
}

TEST_F(UserListControllerTest, ACopyIsANewUnitToWriteAndAUnitOnlyOnTheInstrumentIsNotCopied)
{
    using solmira::data::UserSlotData;
    const auto& oscillators = UserUnitFamily::of(solmira::data::UserUnitKind::oscillator);
    auto& userData = solmira::data::DataCenter::getInstance()->getUserData();
    const auto header = UserSlots::unitNamed(oscillators, "On Board");
    // Slot 0 holds only a header, and the checks after the reorder show it on instrument slot 0
    // with state occupied.
    userData.oscillator(0) = solmira::data::UserOscData(0, header.getData(), solmira::data::UserUnitHeader::size);
    userData.oscillator(1) = solmira::data::UserOscData(UserSlots::unitNamed(oscillators, "Sent"));
    userData.oscillator(1).setDeviceSlot(1); // loaded from a package, then sent
    // Slot 2 is made empty, so copying it empties the target.
    userData.oscillator(2) = {};

    solmira::application::UserOscListController controller(userData);
    controller.dragCopy({{5, 0}, {6, 1}, {7, 2}});

    EXPECT_EQ(UserSlots::nameOf(oscillators, 5), "1-5") << "nothing to write for a header alone: no copy";
    const auto& copy = userData.oscillator(6);
    EXPECT_EQ(copy.nameText(), "Sent");
    EXPECT_EQ(copy.getSlotState(), UserSlotData::slotLoaded) << "to be written by the next Send";
    // The copy has no instrument slot, so it does not overwrite its source's slot on the
    // instrument.
    EXPECT_EQ(copy.getDeviceSlot(), UserSlotData::noDeviceSlot) << "it does not claim its source's instrument slot";
    EXPECT_EQ(userData.oscillator(7).getSlotState(), UserSlotData::slotEmpty);

    // A reorder keeps the instrument slot, so that Send moves the unit there.
    solmira::application::DragInsertOrder order(oscillators.slotCount);
    // Insertion point 4 puts row 0 at index 3, since taking it out shifts the rows before the gap
    // up by one.
    order.compute({0}, 4);
    controller.dragInsert(order.getOrder());
    EXPECT_EQ(userData.oscillator(3).nameText(), "On Board");
    EXPECT_EQ(userData.oscillator(3).getDeviceSlot(), 0);
    EXPECT_EQ(userData.oscillator(3).getSlotState(), UserSlotData::slotOccupied);
}

TEST_F(UserListControllerTest, EachListPublishesItsOwnSelection)
{
    solmira::application::UserRevFXListController reverbs(solmira::data::DataCenter::getInstance()->getUserData());
    reverbs.setSelection({5, 1, 5});
    // The selection {5, 1, 5} is published sorted with the duplicate dropped.
    EXPECT_EQ(solmira::application::SelectedUserRevFXStatus::getInstance()->getSelection(), (std::vector<int>{1, 5}));
    // The other lists' selections stay empty.
    EXPECT_TRUE(solmira::application::SelectedUserDelFXStatus::getInstance()->getSelection().empty());
    EXPECT_TRUE(solmira::application::SelectedUserOscStatus::getInstance()->getSelection().empty());
}

TEST(UserListDragItemTest, OnlyItsOwnDescriptionsAreRead)
{
    // describe and rowsOf round-trip the rows, while a description tagged for the program list is
    // not read as user list rows.
    EXPECT_EQ(solmira::application::UserListDragItem::rowsOf(solmira::application::UserListDragItem::describe({2, 3})),
              (std::vector<int>{2, 3}));
    EXPECT_FALSE(solmira::application::UserListDragItem::rowsOf(
        juce::Array<juce::var>{"ProgramListDragItem", juce::Array<juce::var>{1}}));
}
} // namespace
