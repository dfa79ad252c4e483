/*
 * Tests that the optionInit command asks before uninstalling all presets, and that answering 0
 * keeps them. AlertAnswerer polls every 20 ms on the message thread for a modal dialog that holds
 * an alert component. It records the window name and closes the dialog with its preset answer. It
 * is created before perform, since the command blocks while the alert is modal.
 */
#include "ui/menu/ApplicationMenuCommands.h"
#include "application/commands/CommandId.h"
#include "file/container/FactoryPresetInstaller.h"
#include "file/container/PresetFileManager.h"
#include "support/EnglishInterface.h"
#include "support/TestSettingsFolder.h"
#include "ui/dialog/AlertDialog.h"

#include <gtest/gtest.h>

namespace
{
/** Answers the first alert that opens as the test says, once the alert is on screen. */
class AlertAnswerer : private juce::Timer
{
public:
    explicit AlertAnswerer(int answerToGive)
        : answer(answerToGive)
    {
        // The timer keeps firing inside the alert's modal loop, which is how the answer gets in.
        startTimer(20);
    }
    ~AlertAnswerer() override { stopTimer(); }

    juce::String seenMessage;

private:
    void timerCallback() override
    {
        auto* window = dynamic_cast<juce::DialogWindow*>(juce::Component::getCurrentlyModalComponent());
        auto* alert = window != nullptr
                          ? dynamic_cast<solmira::ui::AlertDialogComponent*>(window->getContentComponent())
                          : nullptr;
        // No modal window, or one that is not an alert: keep polling.
        if (alert == nullptr)
            return;
        seenMessage = window->getName();
        // Stopping before exitModalState means only the first alert gets an answer.
        stopTimer();
        window->exitModalState(answer);
    }

    const int answer;
};

TEST(ApplicationMenuCommandsTest, UninstallingAllPresetsAsksFirstAndCancelKeepsThem)
{
    solmira::test::TestSettingsFolder settings;
    solmira::test::useEnglishInterface();
    // Fills the fresh settings folder with factory presets, so there is something to uninstall.
    ASSERT_TRUE(solmira::file::FactoryPresetInstaller::installIfNoPresets());
    auto* presets = solmira::file::PresetFileManager::getInstance();
    const auto installed = presets->getNumPresets();
    ASSERT_GT(installed, 0);

    solmira::ui::ApplicationMenuCommands commands;
    AlertAnswerer cancel(0);
    ASSERT_TRUE(
        commands.perform(juce::ApplicationCommandTarget::InvocationInfo(solmira::application::CommandId::optionInit)));
    // The alert's window name is its title.
    EXPECT_EQ(cancel.seenMessage, "Uninstall All Presets");
    EXPECT_EQ(presets->getNumPresets(), installed);
    // The preset folder itself must survive the cancelled command too.
    EXPECT_TRUE(presets->getPresetFolder().isDirectory());
}
} // namespace
