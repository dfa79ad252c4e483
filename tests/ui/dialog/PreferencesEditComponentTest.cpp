/*
 * Checks the preferences dialog against a stored settings folder. A stored input port that is not
 * present is still shown, and the port list stays greyed out until the manual-ports toggle is
 * clicked. Moving the font size slider writes the list row height into the preferences at once,
 * and Cancel puts back the value the dialog opened with.
 */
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
    solmira::test::TestSettingsFolder settings;
    solmira::test::useEnglishInterface();
    auto* preferences = solmira::preferences::PreferencesData::getInstance();
    // With a stored row height of 35 the slider sits at 3 and its label reads 4. Moving it to 0
    // shows 1 and stores 20.
    preferences->setInt(solmira::preferences::PreferenceKeys::programListHeight, 35);
    preferences->setString(solmira::preferences::PreferenceKeys::midiInPort, "unplugged IN");

    solmira::ui::PreferencesEditComponent dialog;
    EXPECT_FALSE(dialog.getManualPortsToggle().getToggleState());
    EXPECT_FALSE(dialog.getInPorts().isEnabled());
    EXPECT_EQ(dialog.getInPorts().getText(), "unplugged IN") << "a stored port that is not there is kept";
    EXPECT_EQ(dialog.getFontSizeSlider().getValue(), 3.0);
    EXPECT_EQ(dialog.getFontSizeValue().getText(), "4");

    dialog.getManualPortsToggle().triggerClick();
    // Button::triggerClick posts its click as a message, so the toggle's effect is seen only after
    // the queue is dispatched.
    solmira::test::dispatchPendingMessages();
    EXPECT_TRUE(dialog.getInPorts().isEnabled());

    dialog.getFontSizeSlider().setValue(0.0, juce::sendNotificationSync);
    EXPECT_EQ(dialog.getFontSizeValue().getText(), "1");
    EXPECT_EQ(preferences->getInt(solmira::preferences::PreferenceKeys::programListHeight, 0), 20);
    dialog.getCancelButton().triggerClick();
    solmira::test::dispatchPendingMessages();
    EXPECT_EQ(preferences->getInt(solmira::preferences::PreferenceKeys::programListHeight, 0), 35);
    // Cancel also keeps the auto-scan setting, though the manual toggle was clicked. The default
    // true lets an unwritten key pass as well.
    EXPECT_TRUE(preferences->getBool(solmira::preferences::PreferenceKeys::midiPortAutoScan, true));

    solmira::test::keepScreenshot(dialog, "preferences");
    // Deletes the shared preferences instance while the test settings folder still exists.
    delete preferences;
}
} // namespace
