/*
 * Tests the edit commands on the user-unit list tabs. EditCommands::clearSelection empties the
 * selected slots of the list on the current tab only, as one undo step named by that family's
 * clearTransaction. isCommandEnabled for clear and copy follows the selection of the list on the
 * current tab, and is off while a modal dialog is open. TearDown restores the program tab and
 * program selection {0}, since these singletons outlive the test.
 */
#include "application/ApplicationUndoManager.h"
#include "application/ModalDialogState.h"
#include "application/SelectedTabStatus.h"
#include "application/commands/CommandId.h"
#include "application/commands/EditCommands.h"
#include "data/SelectedProgramStatus.h"
#include "support/TestSettingsFolder.h"
#include "support/UserSlots.h"

#include <gtest/gtest.h>

namespace
{
namespace Id = solmira::application::CommandId;
using solmira::application::UserUnitFamily;
using solmira::test::UserSlots;

class UserSlotCommandsTest : public testing::Test
{
protected:
    void SetUp() override { UserSlots::fillEverySlot(); }
    void TearDown() override
    {
        UserSlots::reset();
        solmira::application::SelectedTabStatus::getInstance()->setTab(
            solmira::application::SelectedTabStatus::programTab);
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
    }
};

TEST_F(UserSlotCommandsTest, ClearOnAUserListTabEmptiesOnlyThatListsSelectedSlotsInOneUndoStep)
{
    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    for (const auto& family : UserUnitFamily::all())
        family.selection().setSelection({1, 3});
    for (const auto& family : UserUnitFamily::all())
    {
        SCOPED_TRACE(family.tableName);
        const auto before = UserSlots::namesOfEveryList();
        solmira::application::SelectedTabStatus::getInstance()->setTab(family.tab);
        ASSERT_TRUE(solmira::application::EditCommands().clearSelection());

        auto expected = before;
        // Only slots 1 and 3 of this tab's list become empty.
        expected[(std::size_t) family.tab - 1][1] = "";
        expected[(std::size_t) family.tab - 1][3] = "";
        EXPECT_EQ(UserSlots::namesOfEveryList(), expected);
        EXPECT_EQ(undoManager->getUndoDescription(), family.clearTransaction);
        ASSERT_TRUE(undoManager->undo());
        EXPECT_EQ(UserSlots::namesOfEveryList(), before);
    }

    solmira::application::SelectedTabStatus::getInstance()->setTab(
        solmira::application::SelectedTabStatus::microtuningTab);
    // The microtuning tab has no slot list, so clearing returns false.
    EXPECT_FALSE(solmira::application::EditCommands().clearSelection()) << "nothing to clear on MICROTUNING";
}

TEST_F(UserSlotCommandsTest, ClearFollowsTheSelectionOfTheListOnTheCurrentTab)
{
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({4});
    solmira::application::SelectedUserModFXStatus::getInstance()->setSelection({2});
    const struct
    {
        int tab;
        bool clearEnabled;
        bool copyEnabled;
    } cases[] = {
        {0, true, true},   // the program selection
        {1, false, false}, // no oscillator selected, though a program is
        {2, true, false},  // a modulation effect slot
        {3, false, false}, {5, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab);
        solmira::application::SelectedTabStatus::getInstance()->setTab(c.tab);
        EXPECT_EQ(solmira::application::isCommandEnabled(Id::editClear), c.clearEnabled);
        EXPECT_EQ(solmira::application::isCommandEnabled(Id::editCopy), c.copyEnabled);
    }
    solmira::application::SelectedTabStatus::getInstance()->setTab(2);
    // While the dialog scope lives, clear is disabled even though tab 2 has a selection.
    const solmira::application::ModalDialogScope dialog;
    EXPECT_FALSE(solmira::application::isCommandEnabled(Id::editClear));
}
} // namespace
