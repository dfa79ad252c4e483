#include "application/startup/ApplicationStartupProcess.h"
#include "application/DataEditStatus.h"
#include "application/startup/DebugModeModel.h"
#include "application/startup/QuitCheck.h"
#include "midi/MidiDeviceManager.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/RecordingTransmission.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
namespace Keys = x40718_preferences::PreferenceKeys;
using x40718_application::ApplicationStartupProcess;

struct CountingHost : ApplicationStartupProcess::Host
{
    void showPresetWindow() override { ++presetWindows; }
    void receiveInstrumentMemory() override { ++receptions; }
    int presetWindows = 0;
    int receptions = 0;
};

TEST(ApplicationStartupProcess, ReceivesOnceOnlyWhenTheInstrumentIsThereAndNothingWasOpened)
{
    solmira_test::TestSettingsFolder settings;
    auto* preferences = x40718_preferences::PreferencesData::getInstance();
    auto* manager = midi::MidiDeviceManager::getInstance();
    const struct
    {
        const char* name;
        bool autoScan;
        bool autoReceive;
        bool fileOpened;
        int receptions;
    } cases[] = {
        {"ports set by hand", false, true, false, 1},
        {"reception switched off", false, false, false, 0},
        {"a file was opened", false, true, true, 0},
        {"the scan found no instrument", true, true, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        manager->setAutoScan(c.autoScan);
        preferences->setBool(Keys::autoReceive, c.autoReceive);
        CountingHost host;
        ApplicationStartupProcess process(host);
        if (c.fileOpened)
            process.markFileOpened();
        if (c.autoScan)
            process.deviceScanFinished();
        process.handleAsyncUpdate();
        process.handleAsyncUpdate();
        EXPECT_EQ(host.receptions, c.receptions);
        EXPECT_TRUE(process.isFinished());
        EXPECT_EQ(process.isScanFinished(), c.autoScan);
    }
    manager->setAutoScan(true);
    delete x40718_preferences::PreferencesData::getInstanceWithoutCreating();
}

TEST(ApplicationStartupProcess, ShowsThePresetWindowWhenItWasLeftOpenAndReceivesAtOnceWithoutScanning)
{
    solmira_test::TestSettingsFolder settings;
    auto* preferences = x40718_preferences::PreferencesData::getInstance();
    preferences->setBool(Keys::showPresetWindow, true);
    preferences->setBool(Keys::midiPortAutoScan, false);
    midi::MidiDeviceManager::getInstance()->setAutoScan(false);

    CountingHost host;
    ApplicationStartupProcess process(host);
    process.start();
    EXPECT_EQ(host.presetWindows, 1);
    EXPECT_FALSE(midi::deviceScanInProgress);
    solmira_test::dispatchPendingMessages();
    EXPECT_EQ(host.receptions, 1);

    process.start();
    EXPECT_EQ(host.presetWindows, 1) << "the step runs once";
    midi::MidiDeviceManager::getInstance()->setAutoScan(true);
    delete x40718_preferences::PreferencesData::getInstanceWithoutCreating();
}

TEST(DebugModeModel, MarkerFilesSwitchTheModesOnAndFoldersDoNot)
{
    solmira_test::TemporaryFolder folder;
    solmira_test::resetSingleton<x40718_application::DebugModeModel>();

    folder.getFolder().getChildFile(x40718_application::DebugModeModel::developerMarkerName).createDirectory();
    x40718_application::DebugModeModel::applyMarkerFiles(folder.getFolder());
    EXPECT_EQ(x40718_application::DebugModeModel::getInstanceWithoutCreating(), nullptr);

    folder.write(x40718_application::DebugModeModel::debugMarkerName, juce::String());
    x40718_application::DebugModeModel::applyMarkerFiles(folder.getFolder());
    const auto* model = x40718_application::DebugModeModel::getInstanceWithoutCreating();
    ASSERT_NE(model, nullptr) << "an empty marker counts";
    EXPECT_FALSE(model->isDeveloperMode());
    EXPECT_TRUE(model->isDebugMode());
    EXPECT_TRUE(model->isDebugProgramInformation());
    solmira_test::resetSingleton<x40718_application::DebugModeModel>();
}

TEST(QuitCheck, RefusedDuringAScanAndWhenTheUserKeepsHisChanges)
{
    solmira_test::RecordingFileCommandDialogs::Log dialogs;
    solmira_test::RecordingFileCommandDialogs::install(dialogs);
    auto* editStatus = application::DataEditStatus::getInstance();
    editStatus->clearModified();

    EXPECT_TRUE(x40718_application::mayQuit());
    {
        const juce::ScopedValueSetter<bool> scanning(midi::deviceScanInProgress, true);
        EXPECT_FALSE(x40718_application::mayQuit());
    }
    editStatus->setModified();
    dialogs.answer = x40718_application::FileCommandDialogs::Answer::cancel;
    EXPECT_FALSE(x40718_application::mayQuit());
    dialogs.answer = x40718_application::FileCommandDialogs::Answer::no;
    EXPECT_TRUE(x40718_application::mayQuit());
    EXPECT_EQ(dialogs.questions, 2);
    editStatus->clearModified();
    solmira_test::RecordingFileCommandDialogs::reset();
}
} // namespace
