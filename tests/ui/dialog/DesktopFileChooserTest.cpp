#include "ui/dialog/DesktopFileChooser.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
/** Dismisses the program's own file browser once it shows, and remembers that it did. */
class OwnBrowserWatcher : private juce::Timer
{
public:
    OwnBrowserWatcher() { startTimer(20); }
    ~OwnBrowserWatcher() override { stopTimer(); }

    bool sawBrowser = false;

private:
    void timerCallback() override
    {
        if (auto* box = dynamic_cast<juce::FileChooserDialogBox*>(juce::Component::getCurrentlyModalComponent()))
        {
            sawBrowser = true;
            box->exitModalState(0);
        }
    }
};

/** While it lives, the only chooser on the PATH is a stand-in that stays open a second and is then
    cancelled. */
class SlowChooserOnPath
{
public:
    SlowChooserOnPath()
    {
        const auto zenity = bin.getFolder().getChildFile("zenity");
        zenity.replaceWithText("#!/bin/sh\n/bin/sleep 1\nexit 1\n", false, false, "\n");
        zenity.setExecutePermission(true);
        setenv("PATH", bin.getFolder().getFullPathName().toRawUTF8(), 1);
    }
    ~SlowChooserOnPath() { setenv("PATH", savedPath.toRawUTF8(), 1); }

private:
    solmira::test::TemporaryFolder bin;
    const juce::String savedPath = juce::SystemStats::getEnvironmentVariable("PATH", {});
};

// A stand-in for the desktop's chooser on a PATH of the test's own: it answers as a case says.
TEST(DesktopFileChooserTest, TheProgramsOwnBrowserStandsInWhenTheDesktopsChooserFailsOrIsMissing)
{
    const struct
    {
        const char* what;
        const char* script; // nullptr: no chooser on the PATH
        const char* chosen;
        bool ownBrowser;
    } cases[] = {
        {"a chosen file", "echo /tmp/chosen.smralib; exit 0", "/tmp/chosen.smralib", false},
        {"cancelled by the user", "exit 1", "", false},
        {"a chooser that fails (a missing locale)", "echo 'locale not supported' >&2; exit 255", "", true},
        {"a chooser that answers nothing", "exit 0", "", true},
        {"no chooser installed", nullptr, "", true},
    };
    const auto savedPath = juce::SystemStats::getEnvironmentVariable("PATH", {});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        solmira::test::TemporaryFolder bin;
        if (c.script != nullptr)
        {
            const auto zenity = bin.getFolder().getChildFile("zenity");
            zenity.replaceWithText(juce::String("#!/bin/sh\n") + c.script + "\n", false, false, "\n");
            zenity.setExecutePermission(true);
        }
        setenv("PATH", bin.getFolder().getFullPathName().toRawUTF8(), 1);
        OwnBrowserWatcher watcher;
        const auto chosen = solmira::ui::DesktopFileChooser("Open Library File", "*.smralib",
                                                            solmira::ui::DesktopFileChooser::Purpose::open)
                                .choose();
        setenv("PATH", savedPath.toRawUTF8(), 1);
        EXPECT_EQ(chosen.getFullPathName(), juce::String(c.chosen));
        EXPECT_EQ(watcher.sawBrowser, c.ownBrowser);
    }
}

// A press of the button that opened the chooser, while it is open, would open a second chooser
// inside the first: the program's windows take no input meanwhile.
TEST(DesktopFileChooserTest, TheWindowsTakeNoInputWhileTheDesktopsChooserIsOpen)
{
    const SlowChooserOnPath chooser;

    juce::Component window;
    window.setSize(200, 100);
    window.addToDesktop(0);
    window.setVisible(true);
    bool blockedMeanwhile = false;
    juce::Timer::callAfterDelay(300, [&] { blockedMeanwhile = window.isCurrentlyBlockedByAnotherModalComponent(); });
    solmira::ui::DesktopFileChooser("Open", "*.smralib", solmira::ui::DesktopFileChooser::Purpose::open).choose();
    EXPECT_TRUE(blockedMeanwhile);
    EXPECT_FALSE(window.isCurrentlyBlockedByAnotherModalComponent());
}

// A chooser opened by a modal dialog (Import Scala's map button): bringing the dialog to front
// meanwhile, as a click or the window manager does, neither recurses without end nor lets its
// buttons take input.
TEST(DesktopFileChooserTest, ADialogBroughtToFrontWhileItsChooserIsOpenStaysBlocked)
{
    const SlowChooserOnPath chooser;

    juce::Component dialog;
    juce::TextButton button;
    dialog.addAndMakeVisible(button);
    dialog.setSize(200, 100);
    dialog.addToDesktop(0);
    dialog.setVisible(true);
    dialog.enterModalState(false);
    bool buttonBlocked = false;
    juce::Timer::callAfterDelay(300,
                                [&]
                                {
                                    dialog.toFront(true);
                                    buttonBlocked = button.isCurrentlyBlockedByAnotherModalComponent();
                                });
    solmira::ui::DesktopFileChooser("Map", "*.kbm", solmira::ui::DesktopFileChooser::Purpose::open).choose();
    EXPECT_TRUE(buttonBlocked);
    EXPECT_FALSE(button.isCurrentlyBlockedByAnotherModalComponent());
    EXPECT_TRUE(dialog.isCurrentlyModal());
    dialog.exitModalState(0);
}
} // namespace
