/*
 * Checks how the program tuning choice made by index is written into the tuning value of the first
 * selected program and read back. Only the first selected slot changes, and each choice is its own
 * undo step.
 */
#include "application/commands/TuningCommands.h"
#include "application/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::TuningCommands;

TEST(TuningCommandsTest, TheProgramTuningDialogsChoiceIsStoredAsTheProgramsTuningByte)
{
    solmira::test::TestSettingsFolder settings;
    auto* center = solmira::data::DataCenter::getInstance();
    center->initializeLibrary();
    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    undoManager->clearUndoHistory();

    // With nothing selected, reading gives -1 and writing refuses.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({});
    EXPECT_EQ(TuningCommands::firstSelectedProgramTuning(), -1);
    EXPECT_FALSE(TuningCommands().setFirstSelectedProgramTuning(20));

    solmira::data::SelectedProgramStatus::getInstance()->setSelection({42, 97});
    // Low indices are stored as they are, while 23 and 34 become 128 and 139, so reading must map
    // the byte back to the index.
    const std::pair<int, int> cases[] = {{20, 20} /* "HV001" */, {23, 128} /* "UserScale1" */, {34, 139}, {0, 0}};
    for (const auto& [index, storedByte] : cases)
    {
        ASSERT_TRUE(TuningCommands().setFirstSelectedProgramTuning(index));
        EXPECT_EQ(center->program(42).tuningValue(), storedByte) << index;
        EXPECT_EQ(TuningCommands::firstSelectedProgramTuning(), index);
        EXPECT_EQ(center->program(97).tuningValue(), 0) << "only the first selected program";
    }
    // The undo takes back only the last choice, index 0, which returns slot 42 to the 139 written
    // by index 34.
    undoManager->undo();
    EXPECT_EQ(center->program(42).tuningValue(), 139) << "each choice is one undo step";
    undoManager->clearUndoHistory();
    // Restores the shared selection and history for later tests.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
}
} // namespace
