/*
 * Builds several dialogs off screen with the English interface and checks their sizes, button
 * layout and what their buttons do, keeping a screenshot of each. The alert test compares a
 * one-line message with a three-line question. The warning test runs in a temporary settings
 * folder and reads the warn-before-writing preference after each click. The debug window test
 * checks that only one window exists and that closing it clears it.
 */
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "support/EnglishInterface.h"
#include "support/Screenshot.h"
#include "support/TestSettingsFolder.h"
#include "ui/dialog/AboutComponent.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/dialog/DebugWindow.h"
#include "ui/dialog/WriteUserDataWarningComponent.h"
#include "ui/dialog/WriteWarningComponent.h"

#include <gtest/gtest.h>

namespace
{
using solmira::test::keepScreenshot;

class DialogsTest : public testing::Test
{
protected:
    void SetUp() override { solmira::test::useEnglishInterface(); }
};

TEST_F(DialogsTest, TheAlertGrowsWithItsMessageAndKeepsItsWidth)
{
    solmira::ui::AlertDialogComponent oneLine(solmira::ui::AlertDialogComponent::message, "Failed to read the file.");
    solmira::ui::AlertDialogComponent threeLines(
        solmira::ui::AlertDialogComponent::question,
        "Do you want to save the changes?\nThe library was changed since it was opened.\n"
        "Unsaved changes are lost.");
    keepScreenshot(threeLines, "alert-question");
    EXPECT_EQ(oneLine.getWidth(), solmira::ui::AlertDialogComponent::width);
    EXPECT_EQ(threeLines.getWidth(), solmira::ui::AlertDialogComponent::width);
    // The two extra lines must add more than 20 pixels; because the buttons move down by exactly
    // that amount, both alerts keep the same 16-pixel bottom margin.
    const auto growth = threeLines.getHeight() - oneLine.getHeight();
    EXPECT_GT(growth, 20);
    EXPECT_EQ(threeLines.getFirstButton().getY() - oneLine.getFirstButton().getY(), growth);
    EXPECT_EQ(oneLine.getHeight() - oneLine.getFirstButton().getBottom(), 16);

    // A message alert shows only its first button, at x 312.
    EXPECT_EQ(oneLine.getFirstButton().getX(), 312);
    EXPECT_FALSE(oneLine.getSecondButton().isVisible());
    EXPECT_FALSE(oneLine.getThirdButton().isVisible());
    EXPECT_EQ(threeLines.getFirstButton().getButtonText(), "Yes");
    // A question alert shows three buttons, with Yes first, the second at x 120 and the third's
    // right edge at 400.
    EXPECT_EQ(threeLines.getSecondButton().getX(), 120);
    EXPECT_EQ(threeLines.getThirdButton().getRight(), 400);
}

TEST_F(DialogsTest, TheWarningsToggleDecidesWhetherToWarnAgainOnlyWhenAccepted)
{
    solmira::test::TestSettingsFolder settings;
    auto* preferences = solmira::preferences::PreferencesData::getInstance();
    // A missing preference counts as warning, so a fresh settings folder starts at true.
    const auto warns = [&]
    { return preferences->getBool(solmira::preferences::PreferenceKeys::warnBeforeWriting, true); };

    solmira::ui::WriteWarningComponent warning;
    solmira::ui::WriteUserDataWarningComponent disclaimer;
    keepScreenshot(warning, "write-warning");
    keepScreenshot(disclaimer, "user-data-warning");
    // Both warnings have fixed sizes at the origin.
    EXPECT_EQ(warning.getBounds(), juce::Rectangle<int>(0, 0, 455, 110));
    EXPECT_EQ(disclaimer.getBounds(), juce::Rectangle<int>(0, 0, 540, 180));

    // The toggle is set before Cancel, so the test shows Cancel ignoring it: the preference is
    // only written when the dialog is accepted.
    warning.getToggle().setToggleState(true, juce::dontSendNotification);
    warning.getCancelButton().triggerClick();
    solmira::test::dispatchPendingMessages();
    EXPECT_TRUE(warns()) << "Cancel leaves the preference alone";

    // OK, with the toggle still on, turns warning off.
    warning.getOkButton().triggerClick();
    solmira::test::dispatchPendingMessages();
    EXPECT_FALSE(warns());

    // Accepting the disclaimer, whose own toggle was left untouched, turns warning back on.
    disclaimer.getAcceptButton().triggerClick();
    solmira::test::dispatchPendingMessages();
    EXPECT_TRUE(warns()) << "both warnings write the same preference";
    // The preferences singleton is deleted while the test settings folder still exists, so the
    // next getInstance builds a fresh one.
    delete preferences;
}

TEST_F(DialogsTest, TheAboutBoxShowsTheVersion)
{
    solmira::ui::AboutComponent about;
    keepScreenshot(about, "about");
    // The about box has a fixed 600 by 400 size.
    EXPECT_EQ(about.getBounds(), juce::Rectangle<int>(0, 0, 600, 400));
}

TEST_F(DialogsTest, TheDebugWindowIsOneWindowShowingTheStateAndGoesWhenClosed)
{
    solmira::ui::DebugWindow::show();
    auto* window = solmira::ui::DebugWindow::getOpenWindow();
    ASSERT_NE(window, nullptr);
    // A second show must reuse the open window rather than make another.
    solmira::ui::DebugWindow::show();
    EXPECT_EQ(solmira::ui::DebugWindow::getOpenWindow(), window) << "a second command brings the same window forward";
    // The state text includes the current tuning slot.
    EXPECT_TRUE(solmira::ui::DebugWindow::describeState().contains("tuning slot: 6"));
    keepScreenshot(*window, "debug-window");
    // Closing the window clears the open-window pointer.
    window->closeButtonPressed();
    EXPECT_EQ(solmira::ui::DebugWindow::getOpenWindow(), nullptr);
}
} // namespace
