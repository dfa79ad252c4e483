/*
 * Checks the order in which createStartupSingletons builds the shared singletons. It takes a
 * settings folder and a callback that creates the menu manager. When the callback runs,
 * ModalDialogState and CurrentProgramData already exist but DataChangeBroadcaster does not. After
 * it returns, LastSavedFileStatus and DebugModeModel exist, and a developer marker file in the
 * settings folder turns developer mode on.
 */
#include "application/startup/StartupSingletons.h"
#include "application/LastSavedFileStatus.h"
#include "application/ModalDialogState.h"
#include "application/startup/DebugModeModel.h"
#include "data/CurrentProgramData.h"
#include "data/DataChangeBroadcaster.h"
#include "support/RecordingTransmission.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
TEST(StartupSingletons, TheMenuManagerComesBetweenTheDialogStateAndTheBroadcasters)
{
    solmira::test::TemporaryFolder settings;
    settings.write(solmira::application::DebugModeModel::developerMarkerName, juce::String("on"));
    // Destroying these first means the checks see instances made by this call, not ones left by
    // earlier tests.
    solmira::test::resetSingleton<solmira::application::DebugModeModel>();
    solmira::test::resetSingleton<solmira::application::ModalDialogState>();
    solmira::test::resetSingleton<solmira::data::DataChangeBroadcaster>();
    solmira::test::resetSingleton<solmira::application::LastSavedFileStatus>();

    bool menuManagerMade = false;
    solmira::application::createStartupSingletons(
        settings.getFolder(),
        [&]
        {
            menuManagerMade = true;
            EXPECT_NE(solmira::application::ModalDialogState::getInstanceWithoutCreating(), nullptr);
            EXPECT_NE(solmira::data::CurrentProgramData::getInstanceWithoutCreating(), nullptr);
            EXPECT_EQ(solmira::data::DataChangeBroadcaster::getInstanceWithoutCreating(), nullptr);
        });
    EXPECT_TRUE(menuManagerMade);
    EXPECT_NE(solmira::application::LastSavedFileStatus::getInstanceWithoutCreating(), nullptr);
    ASSERT_NE(solmira::application::DebugModeModel::getInstanceWithoutCreating(), nullptr);
    EXPECT_TRUE(solmira::application::DebugModeModel::getInstance()->isDeveloperMode());
    // Reset again so the developer mode turned on here does not carry into later tests.
    solmira::test::resetSingleton<solmira::application::DebugModeModel>();
}
} // namespace
