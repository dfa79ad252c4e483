/*
 * Tests the preset file manager singleton and what is built on it. Imports are stored in the
 * preset folder under a name taken from the preset's data id. The index of imported presets
 * survives a reset of the singleton. Ids and stored names are reduced to file names inside the
 * folder. An index that cannot be parsed blocks imports, and uninstalling removes only the preset
 * folder. The factory preset is installed only when there are no presets, and the preset list
 * loads into the data center. Source presets are written to a temporary folder kept apart from the
 * settings folder that holds the preset folder.
 */
#include "file/container/PresetFileManager.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "file/FileErrorCodes.h"
#include "file/container/FactoryPresetInstaller.h"
#include "file/container/PresetFileReader.h"
#include "file/container/PresetFileWriter.h"
#include "file/container/PresetListLoader.h"
#include "support/RecordingTransmission.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::PresetData;
using solmira::file::PresetFileManager;

// Counts presetDataChanged calls so a test can check how many change notifications were delivered.
struct PresetObserver : solmira::data::PresetDataChangeBroadcasterObserver
{
    void presetDataChanged() override { ++count; }
    int count = 0;
};

class PresetFileManagerTest : public ::testing::Test
{
protected:
    // Resetting first makes the singleton reread its index from this test's settings folder, and
    // the sources folder is created because the temporary file only names a path.
    void SetUp() override
    {
        solmira::test::resetSingleton<PresetFileManager>();
        sources.getFile().createDirectory();
    }

    // Resets again so the next test starts without this test's in-memory index, then removes every
    // source file written here.
    void TearDown() override
    {
        solmira::test::resetSingleton<PresetFileManager>();
        sources.getFile().deleteRecursively();
    }

    static PresetFileManager& manager() { return *PresetFileManager::getInstance(); }

    /** Writes a preset file outside the preset folder whose program 0 is named name. */
    juce::File writePreset(const juce::String& dataID, const juce::String& name)
    {
        auto preset = std::make_unique<PresetData>();
        preset->information.dataID = dataID;
        preset->program(0).setName(name);
        // getNonexistentChildFile picks a fresh name on each call, so several presets written in
        // one test never overwrite each other.
        const auto file = sources.getFile().getNonexistentChildFile("source", ".smrapreset");
        EXPECT_EQ(solmira::file::PresetFileWriter(*preset).write(file), solmira::file::WriteError::noError);
        return file;
    }

    // Reads a preset file back and returns its first program's name with the stored trailing
    // padding trimmed.
    static juce::String firstProgramName(const juce::File& file)
    {
        auto preset = std::make_unique<PresetData>();
        EXPECT_EQ(solmira::file::PresetFileReader(*preset).read(file), solmira::file::ReadError::noError);
        return preset->program(0).getName().trimEnd();
    }

    // The preset folder and PreferencesData.xml are looked up under settings.getFolder() in the
    // tests below.
    solmira::test::TestSettingsFolder settings;
    juce::TemporaryFile sources;
};

TEST_F(PresetFileManagerTest, ImportingAPresetAgainReplacesItsFileAndAnotherIdAddsOne)
{
    // Importing the id "Bank A" twice leaves one preset. Its file is named after the id with the
    // .ismrapreset extension and holds the second import's program.
    ASSERT_TRUE(manager().importPresetFile(writePreset("Bank A", "First")));
    ASSERT_TRUE(manager().importPresetFile(writePreset("Bank A", "Second")));
    ASSERT_EQ(manager().getNumPresets(), 1);
    EXPECT_EQ(manager().getPresetFile(0), PresetFileManager::getPresetFolder().getChildFile("Bank A.ismrapreset"));
    EXPECT_EQ(firstProgramName(manager().getPresetFile(0)), "Second");

    ASSERT_TRUE(manager().importPresetFile(writePreset("Bank B", "Other")));
    // A source file that does not exist is refused and leaves the count at 2.
    EXPECT_FALSE(manager().importPresetFile(sources.getFile().getChildFile("missing.smrapreset")));

    // The index survives a restart.
    solmira::test::resetSingleton<PresetFileManager>();
    // After the reset the count is read back from the index file. Indices past the end or below
    // zero give a default juce::File.
    ASSERT_EQ(manager().getNumPresets(), 2);
    EXPECT_EQ(manager().getPresetFile(1).getFileName(), "Bank B.ismrapreset");
    EXPECT_EQ(manager().getPresetFile(2), juce::File());
    EXPECT_EQ(manager().getPresetFile(-1), juce::File());
}

TEST_F(PresetFileManagerTest, NamesFromFilesNeverReachOutsideThePresetFolder)
{
    const auto folder = PresetFileManager::getPresetFolder();
    // The ids hold separators, parent references, an empty id and a newline. "a_b" sits beside
    // "a/b", so two ids that reduce to similar text must still get separate files. The count and
    // the per-file name check below require that.
    const char* hostileIds[] = {"../../evil", "/tmp/evil", "..\\evil", "..", "", "a\nb", "a/b", "a_b"};
    for (const auto* id : hostileIds)
    {
        SCOPED_TRACE(id);
        ASSERT_TRUE(manager().importPresetFile(writePreset(id, id)));
    }

    ASSERT_EQ(manager().getNumPresets(), static_cast<int>(std::size(hostileIds)));
    for (int i = 0; i < manager().getNumPresets(); ++i)
    {
        SCOPED_TRACE(hostileIds[i]);
        EXPECT_EQ(manager().getPresetFile(i).getParentDirectory(), folder);
        EXPECT_EQ(firstProgramName(manager().getPresetFile(i)), juce::String(hostileIds[i]));
    }
    // Worked example: each separator in "../../evil" becomes an underscore, giving ".._.._evil"
    // plus the extension.
    EXPECT_EQ(manager().getPresetFile(0).getFileName(), ".._.._evil.ismrapreset");
    // The settings folder holds a single entry, the preset folder, so no import wrote beside it.
    EXPECT_EQ(settings.getFolder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);

    // A stored name that points elsewhere is reduced to a name inside the folder as well.
    solmira::test::resetSingleton<PresetFileManager>();
    // The index is written after the reset but before the next manager() call, so the newly
    // created singleton reads this hand-made entry. Its File value climbs out of the folder.
    folder.getChildFile(PresetFileManager::indexFileName)
        .replaceWithText("<solmira_PresetInformation><Preset><DataID>x</DataID>"
                         "<File>../PreferencesData.xml</File></Preset></solmira_PresetInformation>");
    EXPECT_EQ(manager().getPresetFile(0), folder.getChildFile(".._PreferencesData.xml"));
}

TEST_F(PresetFileManagerTest, AnUnreadableIndexRefusesImportsAndUninstallRemovesOnlyThePresetFolder)
{
    const auto folder = PresetFileManager::getPresetFolder();
    folder.createDirectory();
    // A truncated index: the manager reports no presets and refuses the import without writing the
    // preset file.
    folder.getChildFile(PresetFileManager::indexFileName).replaceWithText("<solmira_PresetInformation><Preset>");
    EXPECT_EQ(manager().getNumPresets(), 0);
    EXPECT_FALSE(manager().importPresetFile(writePreset("Bank A", "First")));
    EXPECT_FALSE(folder.getChildFile("Bank A.ismrapreset").exists());

    const auto preferences = settings.getFolder().getChildFile("PreferencesData.xml");
    ASSERT_TRUE(preferences.replaceWithText("<kept/>"));
    // Uninstalling deletes the preset folder but leaves a sibling file in the settings folder. A
    // second call, with the folder already gone, returns false.
    EXPECT_TRUE(manager().uninstallAllPresets());
    EXPECT_FALSE(folder.exists());
    EXPECT_TRUE(preferences.existsAsFile());
    EXPECT_EQ(manager().getNumPresets(), 0);
    EXPECT_FALSE(manager().uninstallAllPresets());
}

TEST_F(PresetFileManagerTest, TheFactoryPresetIsInstalledOnlyWhenNoPresetIs)
{
    // With no presets installed, the installer writes one file named after its id, holding 250
    // programs.
    ASSERT_TRUE(solmira::file::FactoryPresetInstaller::installIfNoPresets());
    ASSERT_EQ(manager().getNumPresets(), 1);
    EXPECT_EQ(manager().getPresetFile(0).getFileName(), "Factory Presets.ismrapreset");

    auto factory = std::make_unique<PresetData>();
    ASSERT_EQ(solmira::file::PresetFileReader(*factory).read(manager().getPresetFile(0)),
              solmira::file::ReadError::noError);
    EXPECT_EQ(factory->information.dataID, "Factory Presets");
    EXPECT_EQ(factory->information.numOfProg, 250);
    juce::StringArray names;
    // addIfNotAlreadyThere drops repeats, so a size of 250 means every factory program name is
    // distinct and none is the default name.
    for (int i = 0; i < 250; ++i)
        names.addIfNotAlreadyThere(factory->program(i).getName());
    EXPECT_EQ(names.size(), 250);
    EXPECT_FALSE(names.contains("Init Program"));

    manager().uninstallAllPresets();
    solmira::test::resetSingleton<PresetFileManager>();
    // After the uninstall and reset, a user preset exists. The installer still returns true but
    // adds no factory file.
    ASSERT_TRUE(manager().importPresetFile(writePreset("Mine", "Own")));
    ASSERT_TRUE(solmira::file::FactoryPresetInstaller::installIfNoPresets());
    EXPECT_EQ(manager().getNumPresets(), 1);
    EXPECT_FALSE(PresetFileManager::getPresetFolder().getChildFile("Factory Presets.ismrapreset").exists());
}

TEST_F(PresetFileManagerTest, LoadingThePresetListStopsAtTheFirstBrokenFileAndTellsTheObservers)
{
    ASSERT_TRUE(manager().importPresetFile(writePreset("One", "Alpha")));
    ASSERT_TRUE(manager().importPresetFile(writePreset("Two", "Beta")));
    ASSERT_TRUE(manager().importPresetFile(writePreset("Three", "Gamma")));
    // Replacing the second preset's file with plain text makes it unreadable as an archive.
    ASSERT_TRUE(manager().getPresetFile(1).replaceWithText("broken"));

    auto& presets = solmira::data::DataCenter::getInstance()->getPresets();
    // Seeding one default preset shows that the load replaces the list. After the failed load the
    // single entry is "Alpha", not the seed.
    presets.add(PresetData());
    PresetObserver observer;
    solmira::data::PresetDataChangeBroadcaster::getInstance()->addListener(&observer);
    // Notifications arrive through the message queue, so any already queued are delivered before
    // the counter is zeroed.
    solmira::test::dispatchPendingMessages();
    observer.count = 0;

    // The load stops at the second file. Only the preset read before it, "Alpha", is kept, and the
    // read error is returned.
    EXPECT_EQ(solmira::file::PresetListLoader::loadPresetList(), solmira::file::ReadError::failedToUncompressZipFile);
    ASSERT_EQ(presets.count(), 1);
    EXPECT_EQ(presets.preset(0).program(0).getName().trimEnd(), "Alpha");
    solmira::test::dispatchPendingMessages();
    // The whole failed load produces exactly one notification.
    EXPECT_EQ(observer.count, 1);

    // Importing "Two" again replaces the broken file in its existing index slot, so all three load
    // and "Three" stays third.
    ASSERT_TRUE(manager().importPresetFile(writePreset("Two", "Beta")));
    EXPECT_EQ(solmira::file::PresetListLoader::loadPresetList(), solmira::file::ReadError::noError);
    ASSERT_EQ(presets.count(), 3);
    EXPECT_EQ(presets.preset(2).information.dataID, "Three");

    // The data center and broadcaster are singletons the fixture does not reset, so the listener
    // and presets are removed here.
    solmira::data::PresetDataChangeBroadcaster::getInstance()->removeListener(&observer);
    presets.clear();
}
} // namespace
