/*
 * Tests the startup steps and two checks around them. ApplicationStartupProcess calls back into a
 * Host to show the preset window and to receive instrument memory, deciding from preferences, the
 * MIDI auto-scan setting, whether a file was opened and whether the scan has ended. DebugModeModel
 * is created from marker files, and mayQuit refuses while a device scan runs or when the save
 * question is cancelled. Each test resets the singletons and settings it changes so later tests do
 * not inherit them.
 */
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
namespace Keys = solmira::preferences::PreferenceKeys;
using solmira::application::ApplicationStartupProcess;

// Counts each callback so a test can check how often a step ran.
struct CountingHost : ApplicationStartupProcess::Host
{
    void showPresetWindow() override { ++presetWindows; }
    void receiveInstrumentMemory() override { ++receptions; }
    int presetWindows = 0;
    int receptions = 0;
};

TEST(ApplicationStartupProcess, ReceivesOnceOnlyWhenTheInstrumentIsThereAndNothingWasOpened)
{
    solmira::test::TestSettingsFolder settings;
    auto* preferences = solmira::preferences::PreferencesData::getInstance();
    auto* manager = solmira::midi::MidiDeviceManager::getInstance();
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
        // Each case sets auto-scan and auto-receive, then marks a file open or the scan's end
        // before the asynchronous update runs.
        manager->setAutoScan(c.autoScan);
        preferences->setBool(Keys::autoReceive, c.autoReceive);
        CountingHost host;
        ApplicationStartupProcess process(host);
        if (c.fileOpened)
            process.markFileOpened();
        if (c.autoScan)
            process.deviceScanFinished();
        // The update runs twice, yet at most one reception is expected: reception happens only
        // once.
        process.handleAsyncUpdate();
        process.handleAsyncUpdate();
        EXPECT_EQ(host.receptions, c.receptions);
        EXPECT_TRUE(process.isFinished());
        // The scan counts as finished only where deviceScanFinished was called, which this loop
        // does only with auto-scan on.
        EXPECT_EQ(process.isScanFinished(), c.autoScan);
    }
    // Auto-scan is switched back on and the preferences singleton deleted so later tests do not
    // inherit these settings.
    manager->setAutoScan(true);
    delete solmira::preferences::PreferencesData::getInstanceWithoutCreating();
}

TEST(ApplicationStartupProcess, ShowsThePresetWindowWhenItWasLeftOpenAndReceivesAtOnceWithoutScanning)
{
    solmira::test::TestSettingsFolder settings;
    auto* preferences = solmira::preferences::PreferencesData::getInstance();
    // The preset window is marked as left open, and with port auto-scan off no scan starts.
    preferences->setBool(Keys::showPresetWindow, true);
    preferences->setBool(Keys::midiPortAutoScan, false);
    solmira::midi::MidiDeviceManager::getInstance()->setAutoScan(false);

    CountingHost host;
    ApplicationStartupProcess process(host);
    process.start();
    EXPECT_EQ(host.presetWindows, 1);
    EXPECT_FALSE(solmira::midi::deviceScanInProgress);
    // Reception is not done inside start(); it is counted only after pending messages are
    // dispatched.
    solmira::test::dispatchPendingMessages();
    EXPECT_EQ(host.receptions, 1);

    // A second start() does not show the preset window again.
    process.start();
    EXPECT_EQ(host.presetWindows, 1) << "the step runs once";
    solmira::midi::MidiDeviceManager::getInstance()->setAutoScan(true);
    delete solmira::preferences::PreferencesData::getInstanceWithoutCreating();
}

TEST(DebugModeModel, MarkerFilesSwitchTheModesOnAndFoldersDoNot)
{
    solmira::test::TemporaryFolder folder;
    solmira::test::resetSingleton<solmira::application::DebugModeModel>();

    // A directory with the developer marker's name does not count, so no model is created.
    folder.getFolder().getChildFile(solmira::application::DebugModeModel::developerMarkerName).createDirectory();
    solmira::application::DebugModeModel::applyMarkerFiles(folder.getFolder());
    EXPECT_EQ(solmira::application::DebugModeModel::getInstanceWithoutCreating(), nullptr);

    // An empty file with the debug marker's name creates the model, with debug mode and debug
    // program information on and developer mode off.
    folder.write(solmira::application::DebugModeModel::debugMarkerName, juce::String());
    solmira::application::DebugModeModel::applyMarkerFiles(folder.getFolder());
    const auto* model = solmira::application::DebugModeModel::getInstanceWithoutCreating();
    ASSERT_NE(model, nullptr) << "an empty marker counts";
    EXPECT_FALSE(model->isDeveloperMode());
    EXPECT_TRUE(model->isDebugMode());
    EXPECT_TRUE(model->isDebugProgramInformation());
    solmira::test::resetSingleton<solmira::application::DebugModeModel>();
}

TEST(QuitCheck, RefusedDuringAScanAndWhenTheUserKeepsHisChanges)
{
    solmira::test::RecordingFileCommandDialogs::Log dialogs;
    solmira::test::RecordingFileCommandDialogs::install(dialogs);
    auto* editStatus = solmira::application::DataEditStatus::getInstance();
    editStatus->clearModified();

    // With nothing modified and no scan, quitting is allowed without a question.
    EXPECT_TRUE(solmira::application::mayQuit());
    {
        // ScopedValueSetter puts the scan flag back when this block ends.
        const juce::ScopedValueSetter<bool> scanning(solmira::midi::deviceScanInProgress, true);
        EXPECT_FALSE(solmira::application::mayQuit());
    }
    editStatus->setModified();
    // With changes pending, mayQuit asks: cancel keeps the application open and no lets it quit.
    // Only these two calls ask, so the count is 2.
    dialogs.answer = solmira::application::FileCommandDialogs::Answer::cancel;
    EXPECT_FALSE(solmira::application::mayQuit());
    dialogs.answer = solmira::application::FileCommandDialogs::Answer::no;
    EXPECT_TRUE(solmira::application::mayQuit());
    EXPECT_EQ(dialogs.questions, 2);
    editStatus->clearModified();
    solmira::test::RecordingFileCommandDialogs::reset();
}
} // namespace
