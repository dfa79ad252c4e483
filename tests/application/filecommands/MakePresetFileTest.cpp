/*
 * Checks FileDialogProcessor's preset save against RecordingFileCommandDialogs, which answers the
 * file chooser and the description dialog from its Log and counts how often the description dialog
 * opens. A save needs a chosen file first, then a confirmed description, and is refused while
 * another modal dialog is up. Only then is a file written, and PresetFileReader reads it back so
 * the description and the library's programs can be compared.
 */
#include "application/ModalDialogState.h"
#include "application/filecommands/FileDialogProcessor.h"
#include "data/DataCenter.h"
#include "file/container/PresetFileReader.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::DataCenter;

class MakePresetFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DataCenter::getInstance()->initializeLibrary();
        // Programs 0 and 499 get distinct names so the read-back can show that the first and the
        // last of the 500 programs were written.
        DataCenter::getInstance()->program(0).setName("First");
        DataCenter::getInstance()->program(499).setName("Last");
        // The chosen file has a .txt extension, so the second test can check that the saved file
        // gets the .smrapreset extension instead.
        dialogs.fileToChoose = folder.getFolder().getChildFile("my sounds.txt");
        solmira::test::RecordingFileCommandDialogs::install(dialogs);
    }
    void TearDown() override { solmira::test::RecordingFileCommandDialogs::reset(); }

    juce::File presetFile() const { return folder.getFolder().getChildFile("my sounds.smrapreset"); }

    solmira::test::TemporaryFolder folder;
    solmira::test::RecordingFileCommandDialogs::Log dialogs;
};

TEST_F(MakePresetFileTest, NothingIsWrittenUnlessTheDescriptionIsConfirmed)
{
    // presetInformation is still empty here, so the description dialog opens once and comes back
    // unconfirmed, and nothing is saved.
    EXPECT_FALSE(solmira::application::FileDialogProcessor().savePresetFile());
    EXPECT_EQ(dialogs.presetInformationDialogs, 1);
    EXPECT_EQ(folder.getFolder().getNumberOfChildFiles(juce::File::findFiles), 0);

    // An empty File means no file was chosen; the count staying at 1 shows that the description is
    // asked for only after a file.
    dialogs.fileToChoose = juce::File();
    EXPECT_FALSE(solmira::application::FileDialogProcessor().savePresetFile());
    EXPECT_EQ(dialogs.presetInformationDialogs, 1) << "no description is asked for without a file";

    dialogs.fileToChoose = presetFile();
    dialogs.presetInformation.emplace();
    // While this scope lives, the save returns false even with a file and a confirmed description.
    const solmira::application::ModalDialogScope otherDialog;
    EXPECT_FALSE(solmira::application::FileDialogProcessor().savePresetFile());
    EXPECT_FALSE(presetFile().exists());
}

TEST_F(MakePresetFileTest, TheConfirmedDescriptionAndTheLibrarysProgramsAreWritten)
{
    solmira::data::PresetInformation information;
    information.dataID = "MySounds";
    information.name = "My Sounds";
    information.author = "me";
    information.version = 3;
    information.numOfProg = 120;
    dialogs.presetInformation = information;
    ASSERT_TRUE(solmira::application::FileDialogProcessor().savePresetFile());
    ASSERT_TRUE(presetFile().existsAsFile()) << "the preset extension is forced";

    auto preset = std::make_unique<solmira::data::PresetData>();
    ASSERT_EQ(solmira::file::PresetFileReader(*preset).read(presetFile()), solmira::file::ReadError::noError);
    EXPECT_EQ(preset->information.dataID, "MySounds");
    EXPECT_EQ(preset->information.author, "me");
    EXPECT_EQ(preset->information.version, 3);
    EXPECT_EQ(preset->information.numOfProg, 120);
    // Stored names are padded, hence trimEnd before comparing.
    EXPECT_EQ(preset->program(0).getName().trimEnd(), "First");
    EXPECT_EQ(preset->program(499).getName().trimEnd(), "Last");
}
} // namespace
