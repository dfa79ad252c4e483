/*
 * Starts the librarian executable as child processes in an environment that points at a temporary
 * folder. It then checks that a second start hands its file to the first instance, and that a quit
 * on SIGTERM happens cleanly. The ScopedVariable members are declared after folder, so the folder
 * exists before their paths are read, and they keep the environment set for the whole test.
 */
#include "file/container/LibraryFileWriter.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using solmira::test::ChildProcess;
using solmira::test::ScopedVariable;
using solmira::test::waitUntil;
using solmira::test::windowTitled;

/** The librarian as a desktop starts it: its own home, runtime and settings folders, no instrument. */
class LibrarianProcessTest : public testing::Test
{
protected:
    LibrarianProcessTest()
    {
        for (const auto* name : {"home", "runtime", "settings"})
            folder.getFolder().getChildFile(name).createDirectory();
        // The runtime folder is made private to its owner, as XDG_RUNTIME_DIR requires.
        folder.getFolder().getChildFile("runtime").setExecutePermission(true);
        ::chmod(folder.getFolder().getChildFile("runtime").getFullPathName().toRawUTF8(), 0700);
    }

    std::unique_ptr<ChildProcess> start(const std::vector<std::string>& arguments) const
    {
        return std::make_unique<ChildProcess>(SOLMIRA_LIBRARIAN_PATH, arguments);
    }

    // The instance socket appears once the first instance is running, and must be gone after a
    // clean quit.
    juce::File socketFile() const { return folder.getFolder().getChildFile("runtime/solmira-sound-librarian.socket"); }

    solmira::test::TemporaryFolder folder;
    const ScopedVariable home{"HOME", folder.getFolder().getChildFile("home").getFullPathName()};
    const ScopedVariable runtime{"XDG_RUNTIME_DIR", folder.getFolder().getChildFile("runtime").getFullPathName()};
    const ScopedVariable settings{"SOLMIRA_SETTINGS_DIR",
                                  folder.getFolder().getChildFile("settings").getFullPathName()};
    // The loopback MIDI API means no real MIDI devices are needed.
    const ScopedVariable midi{"SOLMIRA_MIDI_API", "loopback"};
    const ScopedVariable language{"LANG", "C.UTF-8"};
};

TEST_F(LibrarianProcessTest, ASecondStartHandsItsLibraryToTheFirstAndEnds)
{
    auto library = std::make_unique<solmira::data::LibraryData>();
    ASSERT_EQ(solmira::file::LibraryFileWriter(*library).write(folder.getFolder().getChildFile("My Sounds.smralib")),
              solmira::file::WriteError::noError);

    const auto first = start({});
    // If the first instance's socket never appears, its output is shown.
    ASSERT_TRUE(waitUntil([&] { return socketFile().exists(); }, 20000)) << first->getOutput();
    ASSERT_TRUE(waitUntil([] { return windowTitled("solmira Sound Librarian - Untitled"); }, 20000));

    // Started elsewhere with a relative name, as a file manager would.
    const juce::File elsewhere = folder.getFolder();
    // The working directory changes only for the second start and is restored right after, so the
    // relative name resolves in the temporary folder where the library was written.
    const auto previousDirectory = juce::File::getCurrentWorkingDirectory();
    elsewhere.setAsCurrentWorkingDirectory();
    const auto second = start({"My Sounds.smralib"});
    previousDirectory.setAsCurrentWorkingDirectory();
    // Exit code 0 from the second start shows it ended after handing the file over.
    EXPECT_EQ(second->waitForExit(10000), 0);

    // The first instance's title changing to the file's name shows it opened the library it was
    // handed.
    EXPECT_TRUE(waitUntil([] { return windowTitled("solmira Sound Librarian - My Sounds.smralib"); }, 10000));
    EXPECT_EQ(first->stop(10000), 0);
}

TEST_F(LibrarianProcessTest, SigtermQuitsThroughTheQuitPathAndKeepsTheWindowBounds)
{
    const auto librarian = start({});
    ASSERT_TRUE(waitUntil([] { return windowTitled("solmira Sound Librarian - Untitled"); }, 20000))
        << librarian->getOutput();
    // Exit code 0 shows the process left through its normal quit path and was not killed by the
    // signal.
    EXPECT_EQ(librarian->stop(10000), 0) << "ended by the quit path, not by the signal";

    // The quit path saved the window position into the preferences file in the settings folder.
    const auto preferences = juce::parseXML(folder.getFolder().getChildFile("settings/PreferencesData.xml"));
    ASSERT_NE(preferences, nullptr);
    EXPECT_TRUE(preferences->toString().contains("MainWindowPositionX")) << preferences->toString();
    // Quitting also removed the instance socket.
    EXPECT_FALSE(socketFile().exists());
}
} // namespace
