/*
 * Tests FileDialogProcessor, which drives the library, program, tuning and Scala file commands
 * through dialogs. RecordingFileCommandDialogs stands in for those dialogs: it returns the file
 * and answer set in the log, and it counts the questions and collects the error messages shown.
 * SetUp loads English texts, clears the library, the modified flag and the last saved file, and
 * installs the recorder. TearDown removes the recorder and selects program 0 again.
 */
#include "application/filecommands/FileDialogProcessor.h"
#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditState.h"
#include "localisation/LocalisationTable.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using Answer = solmira::application::FileCommandDialogs::Answer;
using solmira::application::FileDialogProcessor;

class FileDialogProcessorTest : public testing::Test
{
protected:
    // English texts are loaded because some tests match the wording of error messages.
    void SetUp() override
    {
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
        solmira::data::DataCenter::getInstance()->initializeLibrary();
        solmira::application::DataEditStatus::getInstance()->clearModified();
        solmira::application::LastSavedFileStatus::getInstance()->setFile({});
        solmira::test::RecordingFileCommandDialogs::install(dialogs);
    }
    void TearDown() override
    {
        solmira::test::RecordingFileCommandDialogs::reset();
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
    }

    solmira::test::TestSettingsFolder settings;
    solmira::test::TemporaryFolder folder;
    solmira::test::RecordingFileCommandDialogs::Log dialogs;
};

TEST_F(FileDialogProcessorTest, SaveAsForcesTheExtensionAndSaveThenWritesWithoutAsking)
{
    dialogs.fileToChoose = folder.getFolder().getChildFile("my lib.txt");
    // The chosen name ends in .txt, yet the file is written with .smralib in its place.
    ASSERT_TRUE(FileDialogProcessor().saveLibrary()) << "with no file yet, Save asks as Save As";
    const auto saved = folder.getFolder().getChildFile("my lib.smralib");
    EXPECT_TRUE(saved.existsAsFile());
    EXPECT_EQ(solmira::application::LastSavedFileStatus::getInstance()->getFile(), saved.getFullPathName());

    dialogs.fileToChoose = juce::File();
    saved.deleteFile();
    // With a last saved file known, Save writes there again without opening a chooser; an empty
    // fileToChoose would make any chooser return nothing.
    ASSERT_TRUE(FileDialogProcessor().saveLibrary()) << "no chooser: it would have chosen nothing";
    EXPECT_TRUE(saved.existsAsFile());
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(FileDialogProcessorTest, OpeningStopsWhenTheUserKeepsHisChangesOrChoosesNothing)
{
    dialogs.fileToChoose = folder.getFolder().getChildFile("a.smralib");
    ASSERT_TRUE(FileDialogProcessor().saveLibraryAs());
    solmira::data::DataCenter::getInstance()->program(0).setName("Unsaved");
    solmira::application::DataEditStatus::getInstance()->setModified();

    // The library is modified, so opening asks first; cancel stops before any file is chosen.
    dialogs.answer = Answer::cancel;
    EXPECT_FALSE(FileDialogProcessor().openLibrary());
    EXPECT_EQ(solmira::data::DataCenter::getInstance()->program(0).getName().trimEnd(), "Unsaved");

    // Answering no drops the changes and moves on to the chooser, but choosing no file still stops
    // opening.
    dialogs.answer = Answer::no;
    dialogs.fileToChoose = juce::File();
    EXPECT_FALSE(FileDialogProcessor().openLibrary());
    EXPECT_EQ(solmira::data::DataCenter::getInstance()->program(0).getName().trimEnd(), "Unsaved");

    dialogs.fileToChoose = folder.getFolder().getChildFile("a.smralib");
    // The third attempt asks again and then loads a.smralib, which was saved as the initial
    // library.
    EXPECT_TRUE(FileDialogProcessor().openLibrary());
    EXPECT_EQ(solmira::data::DataCenter::getInstance()->program(0).getName().trimEnd(), "Init Program");
    // Each of the three openLibrary calls asked once, because the library stayed modified every
    // time.
    EXPECT_EQ(dialogs.questions, 3);
}

TEST_F(FileDialogProcessorTest, ProgramFilesNeedASelectedProgramAndFailuresAreShown)
{
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({});
    dialogs.fileToChoose = folder.getFolder().getChildFile("p.smraprog");
    // Without a selected program, saving stops before any file is written.
    EXPECT_FALSE(FileDialogProcessor().saveProgram());
    EXPECT_FALSE(dialogs.fileToChoose.existsAsFile());

    solmira::data::SelectedProgramStatus::getInstance()->setSelection({12});
    solmira::data::DataCenter::getInstance()->program(12).setName("Saved");
    ASSERT_TRUE(FileDialogProcessor().saveProgram());
    solmira::data::DataCenter::getInstance()->program(12).setName("Changed");
    // The chooser still returns p.smraprog, so loading reads back the name saved before the
    // change.
    ASSERT_TRUE(FileDialogProcessor().loadProgram());
    EXPECT_EQ(solmira::data::DataCenter::getInstance()->program(12).getName().trimEnd(), "Saved");

    dialogs.fileToChoose = folder.getFolder().getChildFile("missing.smraprog");
    EXPECT_FALSE(FileDialogProcessor().loadProgram());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // The error text ends with a newline and the quoted file name.
    EXPECT_TRUE(dialogs.errors[0].endsWith("\n'missing.smraprog'")) << "the message names the file";
}

TEST_F(FileDialogProcessorTest, AScalaFileThatDoesNotReadNamesItsLineAndWhatWasWrong)
{
    dialogs.fileToChoose = juce::File(SOLMIRA_TEST_FIXTURES).getChildFile("bad/scala/short-count.scl");
    EXPECT_FALSE(FileDialogProcessor().importScaleScala());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // A Scala read error names the file and the line where reading failed.
    EXPECT_TRUE(dialogs.errors[0].contains("'short-count.scl': line ")) << dialogs.errors[0];
}

TEST_F(FileDialogProcessorTest, TuningCommandsWorkOnTheSelectedTuningAndExportTheMapOnlyAfterTheScale)
{
    auto* center = solmira::data::DataCenter::getInstance();
    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    solmira::data::TuningEditState::getInstance()->setSelectedSlot(2); // user octave tuning 3

    dialogs.fileToChoose = folder.getFolder().getChildFile("oct.scl");
    // Changes one entry so the exported scale holds something other than the initial tuning.
    center->tuneOct(2).setEntry(1, 2, 0);
    ASSERT_TRUE(FileDialogProcessor().exportOctScala());
    EXPECT_TRUE(folder.getFolder().getChildFile("oct.kbm").existsAsFile()) << "the map goes beside the scale";

    dialogs.fileToChoose = folder.getFolder().getChildFile("missing-folder").getChildFile("broken.scl");
    // Writing into a folder that does not exist fails on the scale, and the map is never written.
    EXPECT_FALSE(FileDialogProcessor().exportOctScala());
    EXPECT_FALSE(folder.getFolder().getChildFile("missing-folder").getChildFile("broken.kbm").exists());
    EXPECT_EQ(dialogs.errors.size(), 1u);

    // The exported octave comes back into user scale tuning 2 as one undoable edit.
    solmira::data::TuningEditState::getInstance()->setSelectedSlot(7);
    dialogs.fileToChoose = folder.getFolder().getChildFile("oct.scl");
    undoManager->clearUndoHistory();
    ASSERT_TRUE(FileDialogProcessor().importScaleScala());
    // The import changed the scale record away from its initial state.
    EXPECT_NE(center->tuneScale(1).getRecord(), solmira::data::TuneScaleData().getRecord());
    undoManager->undo();
    EXPECT_EQ(center->tuneScale(1).getRecord(), solmira::data::TuneScaleData().getRecord());

    dialogs.fileToChoose = folder.getFolder().getChildFile("s.txt");
    center->tuneScale(1).setEntry(60, 61, 100);
    // The chosen .txt name is replaced by the tune scale extension, s.smratuns.
    ASSERT_TRUE(FileDialogProcessor().saveTuneScale());
    const auto saved = folder.getFolder().getChildFile("s.smratuns");
    ASSERT_TRUE(saved.existsAsFile()) << "saving forces the extension";
    center->tuneScale(1).initialize();
    dialogs.fileToChoose = saved;
    ASSERT_TRUE(FileDialogProcessor().loadTuneScale());
    EXPECT_EQ(center->tuneScale(1).fractionOf(60), 100);
    // Loading a tune scale file as an octave tuning is refused and counts as the second error.
    EXPECT_FALSE(FileDialogProcessor().loadTuneOct()) << "a scale file is no octave tuning";
    EXPECT_EQ(dialogs.errors.size(), 2u);
    // Puts the shared tuning selection back to the first scale slot and clears the history for
    // later tests.
    solmira::data::TuningEditState::getInstance()->setSelectedSlot(solmira::data::TuningEditState::firstScaleSlot);
    undoManager->clearUndoHistory();
}
} // namespace
