#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/SelectedProgramStatus.h"
#include "application/filecommands/FileDialogProcessor.h"
#include "data/DataCenter.h"
#include "localisation/CQTVResource.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using Answer = x40718_application::FileCommandDialogs::Answer;
using x40718_application::FileDialogProcessor;

class FileDialogProcessorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CQTVResource::getInstance()->loadTable(CQTVResource::TableLanguage::english);
        x40718_data::DataCenter::getInstance()->initializeLibrary();
        application::DataEditStatus::getInstance()->clearModified();
        application::LastSavedFileStatus::getInstance()->setFile({});
        solmira_test::RecordingFileCommandDialogs::install(dialogs);
    }
    void TearDown() override
    {
        solmira_test::RecordingFileCommandDialogs::reset();
        ui::SelectedProgramStatus::getInstance()->setSelection({ 0 });
    }

    solmira_test::TestSettingsFolder settings;
    solmira_test::TemporaryFolder folder;
    solmira_test::RecordingFileCommandDialogs::Log dialogs;
};

TEST_F(FileDialogProcessorTest, SaveAsForcesTheExtensionAndSaveThenWritesWithoutAsking)
{
    dialogs.fileToChoose = folder.getFolder().getChildFile("my lib.txt");
    ASSERT_TRUE(FileDialogProcessor().saveLibrary()) << "with no file yet, Save asks as Save As";
    const auto saved = folder.getFolder().getChildFile("my lib.smralib");
    EXPECT_TRUE(saved.existsAsFile());
    EXPECT_EQ(application::LastSavedFileStatus::getInstance()->getFile(), saved.getFullPathName());

    dialogs.fileToChoose = juce::File();
    saved.deleteFile();
    ASSERT_TRUE(FileDialogProcessor().saveLibrary()) << "no chooser: it would have chosen nothing";
    EXPECT_TRUE(saved.existsAsFile());
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(FileDialogProcessorTest, OpeningStopsWhenTheUserKeepsHisChangesOrChoosesNothing)
{
    dialogs.fileToChoose = folder.getFolder().getChildFile("a.smralib");
    ASSERT_TRUE(FileDialogProcessor().saveLibraryAs());
    x40718_data::DataCenter::getInstance()->program(0).setName("Unsaved");
    application::DataEditStatus::getInstance()->setModified();

    dialogs.answer = Answer::cancel;
    EXPECT_FALSE(FileDialogProcessor().openLibrary());
    EXPECT_EQ(x40718_data::DataCenter::getInstance()->program(0).getName().trimEnd(), "Unsaved");

    dialogs.answer = Answer::no;
    dialogs.fileToChoose = juce::File();
    EXPECT_FALSE(FileDialogProcessor().openLibrary());
    EXPECT_EQ(x40718_data::DataCenter::getInstance()->program(0).getName().trimEnd(), "Unsaved");

    dialogs.fileToChoose = folder.getFolder().getChildFile("a.smralib");
    EXPECT_TRUE(FileDialogProcessor().openLibrary());
    EXPECT_EQ(x40718_data::DataCenter::getInstance()->program(0).getName().trimEnd(), "Init Program");
    EXPECT_EQ(dialogs.questions, 3);
}

TEST_F(FileDialogProcessorTest, ProgramFilesNeedASelectedProgramAndFailuresAreShown)
{
    ui::SelectedProgramStatus::getInstance()->setSelection({});
    dialogs.fileToChoose = folder.getFolder().getChildFile("p.smraprog");
    EXPECT_FALSE(FileDialogProcessor().saveProgram());
    EXPECT_FALSE(dialogs.fileToChoose.existsAsFile());

    ui::SelectedProgramStatus::getInstance()->setSelection({ 12 });
    x40718_data::DataCenter::getInstance()->program(12).setName("Saved");
    ASSERT_TRUE(FileDialogProcessor().saveProgram());
    x40718_data::DataCenter::getInstance()->program(12).setName("Changed");
    ASSERT_TRUE(FileDialogProcessor().loadProgram());
    EXPECT_EQ(x40718_data::DataCenter::getInstance()->program(12).getName().trimEnd(), "Saved");

    dialogs.fileToChoose = folder.getFolder().getChildFile("missing.smraprog");
    EXPECT_FALSE(FileDialogProcessor().loadProgram());
    ASSERT_EQ(dialogs.errors.size(), 1u);
}
} // namespace
