/*
 * Runs every LiveSetEditController edit from the same two assigned entries and checks the entries
 * afterwards, the undo description recorded, and that one undo restores both entries and leaves
 * nothing more to undo. A copy drop and a move drop record the same undo names as the direct copy
 * and swap.
 */
#include "application/liveset/LiveSetEditController.h"
#include "application/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
// The value an unassigned live-set entry holds.
constexpr int empty = solmira::data::LiveSetData::emptyEntry;

solmira::data::LiveSetData& liveSets()
{
    return solmira::data::DataCenter::getInstance()->getLibrary().liveSets();
}

solmira::application::ApplicationUndoManager& undoManager()
{
    return *solmira::application::ApplicationUndoManager::getInstance();
}

TEST(LiveSetEditControllerTest, EachEditIsOneNamedUndoStep)
{
    const struct
    {
        const char* transaction;
        std::function<void(solmira::application::LiveSetEditController&)> edit;
        int a1; // live set A, entry 1 afterwards
        int b3; // live set B, entry 3 afterwards
    } cases[] = {
        {"NoAssignFavoriteData", [](auto& c) { c.unassign(0, 0); }, empty, 40},
        {"CopyFavoriteData", [](auto& c) { c.copy(0, 0, 1, 2); }, 12, 12},
        {"SwapFavoriteData", [](auto& c) { c.swap(0, 0, 1, 2); }, 40, 12},
        {"CopyFavoriteData", [](auto& c) { c.drop(solmira::application::DropMode::copy, 0, 0, 1, 2); }, 12, 12},
        {"SwapFavoriteData", [](auto& c) { c.drop(solmira::application::DropMode::move, 0, 0, 1, 2); }, 40, 12},
        {"SetFavoriteData", [](auto& c) { c.assign(1, 2, 499); }, 12, 499},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.transaction);
        // Each case starts from a fresh library holding 12 and 40 and an empty history, so the
        // undo description and canUndo reflect only this case's edit.
        solmira::data::DataCenter::getInstance()->initializeLibrary();
        liveSets().setEntry(0, 0, 12);
        liveSets().setEntry(1, 2, 40);
        undoManager().clearUndoHistory();
        solmira::application::LiveSetEditController controller;

        c.edit(controller);
        EXPECT_EQ(liveSets().entry(0, 0), c.a1);
        EXPECT_EQ(liveSets().entry(1, 2), c.b3);
        EXPECT_EQ(undoManager().getUndoDescription(), c.transaction);

        ASSERT_TRUE(undoManager().undo());
        EXPECT_EQ(liveSets().entry(0, 0), 12);
        EXPECT_EQ(liveSets().entry(1, 2), 40);
        EXPECT_FALSE(undoManager().canUndo());
    }
    // Clearing the history and flushing queued messages keeps this test's undo steps and pending
    // messages out of later tests.
    undoManager().clearUndoHistory();
    solmira::test::dispatchPendingMessages();
}
} // namespace
