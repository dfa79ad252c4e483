/*
 * Tests the main window's title and its saved bounds. The title is built from the saved file's
 * name, the modified flag and the loaded language's untitled name, and changes reach the window
 * through the message queue. The bounds come from stored preferences: the width is forced to
 * fixedWidth, the height is limited to a range, and both are written back when the window closes.
 * SavedWindowBounds::beside is checked as a plain function that places a second window beside the
 * main one.
 */
#include "ui/mainwindow/MainAppWindow.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "localisation/LocalisationTable.h"
#include "preferences/PreferencesData.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::test::dispatchPendingMessages;

TEST(MainAppWindowTest, TitleFollowsTheFileAndTheModifiedMark)
{
    // English is loaded so the untitled name is "Untitled".
    solmira::localisation::LocalisationTable::getInstance()->loadTable(
        solmira::localisation::LocalisationTable::TableLanguage::english);
    auto* editStatus = solmira::application::DataEditStatus::getInstance();
    auto* fileStatus = solmira::application::LastSavedFileStatus::getInstance();
    // Resets the shared status objects left by earlier tests. The dispatch delivers their notices
    // before the window exists, so they cannot arrive after it is built.
    editStatus->clearModified();
    fileStatus->setFile({});
    dispatchPendingMessages();

    solmira::ui::MainAppWindow window;
    EXPECT_EQ(window.getName(), "solmira Sound Librarian - Untitled");

    editStatus->setModified();
    dispatchPendingMessages();
    EXPECT_EQ(window.getName(), "solmira Sound Librarian - Untitled*");

    // Only the file name enters the title, not its folder. Clearing the flag in the same round
    // drops the star.
    fileStatus->setFile("/home/someone/My Sounds/a.smralib");
    editStatus->clearModified();
    dispatchPendingMessages();
    EXPECT_EQ(window.getName(), "solmira Sound Librarian - a.smralib");
}

TEST(MainAppWindowTest, JapaneseTitleUsesTheJapaneseUntitledName)
{
    solmira::localisation::LocalisationTable::getInstance()->loadTable(
        solmira::localisation::LocalisationTable::TableLanguage::japanese);
    // Built without a window. True stands for modified, which adds the star.
    EXPECT_EQ(solmira::ui::MainAppWindow::buildTitle({}, true),
              juce::String::fromUTF8("solmira Sound Librarian - \xe7\x84\xa1\xe9\xa1\x8c*"));
    // Restores English for the tests that follow.
    solmira::localisation::LocalisationTable::getInstance()->loadTable(
        solmira::localisation::LocalisationTable::TableLanguage::english);
}

TEST(MainAppWindowTest, BoundsComeFromThePreferencesWithinTheLimits)
{
    solmira::test::TestSettingsFolder settings;
    struct Case
    {
        int storedHeight;
        int expectedHeight;
    };
    {
        // Nothing is stored yet in the fresh settings folder.
        solmira::ui::MainAppWindow firstStart;
        EXPECT_EQ(firstStart.getWidth(), solmira::ui::MainAppWindow::fixedWidth)
            << "the first start has the width of every later one";
    }
    // Stored heights are held between 620 and 1400: 500 becomes 620, 2000 becomes 1400, and 700 is
    // kept.
    for (const auto& c : {Case{500, 620}, Case{2000, 1400}, Case{700, 700}})
    {
        SCOPED_TRACE(c.storedHeight);
        auto* preferences = solmira::preferences::PreferencesData::getInstance();
        preferences->setInt("MainWindowPositionX", 40);
        preferences->setInt("MainWindowPositionY", 30);
        // The stored width of 1200 is ignored in favour of fixedWidth.
        preferences->setInt("MainWindowWidth", 1200);
        preferences->setInt("MainWindowHeight", c.storedHeight);
        {
            solmira::ui::MainAppWindow window;
            EXPECT_EQ(window.getWidth(), solmira::ui::MainAppWindow::fixedWidth);
            EXPECT_EQ(window.getHeight(), c.expectedHeight);
        }
        // The window stores its bounds as it is destroyed at the end of the inner block.
        EXPECT_EQ(preferences->getInt("MainWindowWidth", 0), solmira::ui::MainAppWindow::fixedWidth)
            << "closing the window stores its last bounds";
    }
    // Deletes the preferences instance before the settings folder goes away.
    delete solmira::preferences::PreferencesData::getInstanceWithoutCreating();
}
TEST(SavedWindowBoundsTest, ASecondWindowGoesBesideTheMainOneWhereTheScreenHasRoom)
{
    const juce::Rectangle<int> screen(0, 0, 1920, 1080);
    // Each case places a 300 by 400 window on a 1920 by 1080 screen. The first goes at the main
    // window's right edge, 100 + 940 = 1040. In the second, 900 + 940 + 300 passes 1920, so it
    // goes to the left at 900 - 300 = 600. In the third, neither side has room, and the y of 800
    // is pulled up to 1080 - 400 = 680.
    const struct
    {
        const char* where;
        juce::Rectangle<int> main;
        juce::Rectangle<int> expected;
    } cases[] = {
        {"room on the right", {100, 50, 940, 640}, {1040, 50, 300, 400}},
        {"room on the left only", {900, 50, 940, 640}, {600, 50, 300, 400}},
        {"no room: kept on screen", {0, 800, 1900, 640}, {0, 680, 300, 400}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(solmira::ui::SavedWindowBounds::beside(c.main, {300, 400}, screen), c.expected) << c.where;
}
} // namespace
