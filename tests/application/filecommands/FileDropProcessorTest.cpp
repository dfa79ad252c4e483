/*
 * Tests dropping files on the window: which drops are accepted, which file of a drop is opened,
 * and how a dropped program goes into the selection. SetUp writes two library files whose first
 * programs are named First and Second, using an uppercase extension. It also writes one program
 * file named Dropped. Errors are collected by the recording dialogs in place of real message
 * boxes.
 */
#include "application/filecommands/FileDropProcessor.h"
#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/ModalDialogState.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/SingleItemFileWriter.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::FileDropProcessor;
using solmira::data::DataCenter;

class FileDropProcessorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DataCenter::getInstance()->initializeLibrary();
        solmira::application::DataEditStatus::getInstance()->clearModified();
        solmira::application::ApplicationUndoManager::getInstance()->clearUndoHistory();
        solmira::test::RecordingFileCommandDialogs::install(dialogs);
        // Each library path is added to the list before it is written, so getLast names the file
        // just built.
        for (const auto* name : {"First", "Second"})
        {
            auto library = std::make_unique<solmira::data::LibraryData>();
            library->program(0).setName(name);
            libraries.add(folder.getFolder().getChildFile(juce::String(name) + ".SMRALIB").getFullPathName());
            solmira::file::LibraryFileWriter(*library).write(juce::File(libraries.strings.getLast()));
        }
        solmira::data::ProgramData program;
        program.setName("Dropped");
        solmira::file::ProgramFileWriter(program).write(programFile);
    }

    void TearDown() override { solmira::test::RecordingFileCommandDialogs::reset(); }

    static juce::String nameOf(int slot) { return DataCenter::getInstance()->program(slot).getName().trimEnd(); }

    solmira::test::TestSettingsFolder settings;
    solmira::test::TemporaryFolder folder;
    solmira::test::RecordingFileCommandDialogs::Log dialogs;
    juce::StringArray libraries;
    const juce::File programFile = folder.getFolder().getChildFile("one.smraprog");
    const juce::String textFile = folder.getFolder().getChildFile("notes.txt").getFullPathName();
};

TEST_F(FileDropProcessorTest, TheFirstFileOfAKindTheWindowTakesIsOpened)
{
    EXPECT_FALSE(FileDropProcessor::isInterestedIn({textFile}));
    // A drop is accepted when any of its files has a known extension; the uppercase .SMRALIB
    // counts.
    EXPECT_TRUE(FileDropProcessor::isInterestedIn({textFile, libraries[1]})) << "extensions in any case";

    // The text file is skipped and the first library in the list, Second, is opened; the later one
    // is ignored.
    FileDropProcessor().dropFiles({textFile, libraries[1], libraries[0]});
    EXPECT_EQ(nameOf(0), "Second");
    {
        // While this scope lives a modal dialog counts as open, so the drop is refused and nothing
        // is loaded.
        const solmira::application::ModalDialogScope dialog;
        EXPECT_FALSE(FileDropProcessor::isInterestedIn({libraries[0]}));
        FileDropProcessor().dropFiles({libraries[0]});
    }
    EXPECT_EQ(nameOf(0), "Second") << "drops are ignored while a dialog is open";
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(FileDropProcessorTest, AProgramLoadsOnlyIntoTheOneSelectedProgramAndCanBeUndone)
{
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({4, 9});
    // With two programs selected the drop has no single target, so slot 4 keeps its initial
    // program.
    FileDropProcessor().dropFiles({programFile.getFullPathName()});
    EXPECT_EQ(nameOf(4), "Init Program");

    solmira::data::SelectedProgramStatus::getInstance()->setSelection({9});
    FileDropProcessor().dropFiles({programFile.getFullPathName()});
    EXPECT_EQ(nameOf(9), "Dropped");
    EXPECT_TRUE(solmira::application::DataEditStatus::getInstance()->isModified());
    // The load is a single undo step that returns slot 9 to its initial program.
    ASSERT_TRUE(solmira::application::ApplicationUndoManager::getInstance()->undo());
    EXPECT_EQ(nameOf(9), "Init Program");

    // A file with a program extension but unreadable content is reported once through the error
    // dialog.
    folder.write("broken.smraprog", juce::String("not a program"));
    FileDropProcessor().dropFiles({folder.getFolder().getChildFile("broken.smraprog").getFullPathName()});
    EXPECT_EQ(dialogs.errors.size(), 1u);
    // TearDown does not reset the selection, so the test puts program 0 back itself.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
}
} // namespace
