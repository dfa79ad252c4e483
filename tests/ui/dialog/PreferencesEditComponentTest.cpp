#include "ui/dialog/PreferencesEditComponent.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "support/EnglishInterface.h"
#include "support/Screenshot.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
TEST(PreferencesEditComponent, PortListsFollowTheManualToggleAndTheSliderShowsItsPosition)
{
    solmira_test::TestSettingsFolder settings;
    solmira_test::useEnglishInterface();
    auto* preferences = x40718_preferences::PreferencesData::getInstance();
    preferences->setInt(x40718_preferences::PreferenceKeys::programListHeight, 35);
    preferences->setString(x40718_preferences::PreferenceKeys::midiInPort, "unplugged IN");

    PreferencesEditComponent dialog;
    EXPECT_FALSE(dialog.getManualPortsToggle().getToggleState());
    EXPECT_FALSE(dialog.getInPorts().isEnabled());
    EXPECT_EQ(dialog.getInPorts().getText(), "unplugged IN") << "a stored port that is not there is kept";
    EXPECT_EQ(dialog.getFontSizeSlider().getValue(), 3.0);
    EXPECT_EQ(dialog.getFontSizeValue().getText(), "4");

    dialog.getManualPortsToggle().triggerClick();
    solmira_test::dispatchPendingMessages();
    EXPECT_TRUE(dialog.getInPorts().isEnabled());

    dialog.getFontSizeSlider().setValue(0.0, juce::sendNotificationSync);
    EXPECT_EQ(dialog.getFontSizeValue().getText(), "1");
    EXPECT_EQ(preferences->getInt(x40718_preferences::PreferenceKeys::programListHeight, 0), 20);
    dialog.getCancelButton().triggerClick();
    solmira_test::dispatchPendingMessages();
    EXPECT_EQ(preferences->getInt(x40718_preferences::PreferenceKeys::programListHeight, 0), 35);
    EXPECT_TRUE(preferences->getBool(x40718_preferences::PreferenceKeys::midiPortAutoScan, true));

    solmira_test::keepScreenshot(dialog, "preferences");
    delete preferences;
}
} // namespace
