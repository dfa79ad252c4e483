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
    solmira_test::TemporaryFolder settings;
    settings.write(x40718_application::DebugModeModel::developerMarkerName, juce::String("on"));
    solmira_test::resetSingleton<x40718_application::DebugModeModel>();
    solmira_test::resetSingleton<ui::ModalDialogState>();
    solmira_test::resetSingleton<data::DataChangeBroadcaster>();
    solmira_test::resetSingleton<application::LastSavedFileStatus>();

    bool menuManagerMade = false;
    x40718_application::createStartupSingletons(
        settings.getFolder(),
        [&]
        {
            menuManagerMade = true;
            EXPECT_NE(ui::ModalDialogState::getInstanceWithoutCreating(), nullptr);
            EXPECT_NE(x40718_data::CurrentProgramData::getInstanceWithoutCreating(), nullptr);
            EXPECT_EQ(data::DataChangeBroadcaster::getInstanceWithoutCreating(), nullptr);
        });
    EXPECT_TRUE(menuManagerMade);
    EXPECT_NE(application::LastSavedFileStatus::getInstanceWithoutCreating(), nullptr);
    ASSERT_NE(x40718_application::DebugModeModel::getInstanceWithoutCreating(), nullptr);
    EXPECT_TRUE(x40718_application::DebugModeModel::getInstance()->isDeveloperMode());
    solmira_test::resetSingleton<x40718_application::DebugModeModel>();
}
} // namespace
