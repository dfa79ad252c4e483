#include "ui/mainwindow/MainAppWindow.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "localisation/CQTVResource.h"
#include "preferences/PreferencesData.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira_test::dispatchPendingMessages;

TEST(MainAppWindowTest, TitleFollowsTheFileAndTheModifiedMark)
{
    CQTVResource::getInstance()->loadTable(CQTVResource::TableLanguage::english);
    auto* editStatus = application::DataEditStatus::getInstance();
    auto* fileStatus = application::LastSavedFileStatus::getInstance();
    editStatus->clearModified();
    fileStatus->setFile({});
    dispatchPendingMessages();

    MainAppWindow window;
    EXPECT_EQ(window.getName(), "solmira Sound Librarian - Untitled");

    editStatus->setModified();
    dispatchPendingMessages();
    EXPECT_EQ(window.getName(), "solmira Sound Librarian - Untitled*");

    fileStatus->setFile("/home/someone/My Sounds/a.smralib");
    editStatus->clearModified();
    dispatchPendingMessages();
    EXPECT_EQ(window.getName(), "solmira Sound Librarian - a.smralib");
}

TEST(MainAppWindowTest, JapaneseTitleUsesTheJapaneseUntitledName)
{
    CQTVResource::getInstance()->loadTable(CQTVResource::TableLanguage::japanese);
    EXPECT_EQ(MainAppWindow::buildTitle({}, true),
              juce::String::fromUTF8("solmira Sound Librarian - \xe7\x84\xa1\xe9\xa1\x8c*"));
    CQTVResource::getInstance()->loadTable(CQTVResource::TableLanguage::english);
}

TEST(MainAppWindowTest, BoundsComeFromThePreferencesWithinTheLimits)
{
    solmira_test::TestSettingsFolder settings;
    struct Case
    {
        int storedHeight;
        int expectedHeight;
    };
    for (const auto& c : {Case{500, 620}, Case{2000, 1400}, Case{700, 700}})
    {
        SCOPED_TRACE(c.storedHeight);
        auto* preferences = x40718_preferences::PreferencesData::getInstance();
        preferences->setInt("MainWindowPositionX", 40);
        preferences->setInt("MainWindowPositionY", 30);
        preferences->setInt("MainWindowWidth", 1200);
        preferences->setInt("MainWindowHeight", c.storedHeight);
        {
            MainAppWindow window;
            EXPECT_EQ(window.getWidth(), MainAppWindow::fixedWidth);
            EXPECT_EQ(window.getHeight(), c.expectedHeight);
        }
        EXPECT_EQ(preferences->getInt("MainWindowWidth", 0), MainAppWindow::fixedWidth)
            << "closing the window stores its last bounds";
    }
    delete x40718_preferences::PreferencesData::getInstanceWithoutCreating();
}
} // namespace
