#pragma once

#include "data/library/LibraryData.h"
#include "file/container/LibraryFileWriter.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/JackEmulatorRig.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace solmira::test
{
inline const juce::String librarianTitle = "solmira Sound Librarian - ";

/** A point of the screen. */
struct Spot
{
    int x, y;
};

inline std::string number(int value)
{
    return std::to_string(value);
}

/** Clicks at a point, clicks times in a row. */
inline void click(Spot at, int clicks = 1)
{
    xdotool({"mousemove", number(at.x), number(at.y), "click", "--repeat", number(clicks), "--delay", "80", "1"});
}

/** Presses keys ("ctrl+z", "Return") on the window that has the keyboard. */
inline void key(const std::string& keys)
{
    xdotool({"key", "--delay", "60", keys});
}

/** Holds the button at from, moves to to in small steps as a hand does, and lets go. */
inline void drag(Spot from, Spot to)
{
    xdotool({"mousemove", number(from.x), number(from.y), "mousedown", "1"});
    for (int i = 1; i <= 10; ++i)
    {
        xdotool({"mousemove", number(from.x + (to.x - from.x) * i / 10), number(from.y + (to.y - from.y) * i / 10)});
        juce::Thread::sleep(40);
    }
    xdotool({"mouseup", "1"});
}

inline bool waitForTitle(const juce::String& title, int timeoutMs = 20000)
{
    return waitUntil([&] { return windowTitled(title); }, timeoutMs);
}

/** The librarian and the instrument's emulator on a JACK server of the test's own, each with
    folders of the test's own (home, runtime and settings), driven through the X server as a user
    would. Every step may leave a screenshot, kept in the test's output folder when the test fails. */
class LibrarianWindowFixture : public testing::Test
{
protected:
    LibrarianWindowFixture()
    {
        for (const auto* name : {"home", "runtime", "settings"})
            folder.getFolder().getChildFile(name).createDirectory();
        ::chmod(folder.getFolder().getChildFile("runtime").getFullPathName().toRawUTF8(), 0700);
        // No automatic reception and no write warning: the test presses what it wants; the window
        // at the top left, where the test's coordinates are.
        folder.getFolder()
            .getChildFile("settings/PreferencesData.xml")
            .replaceWithText(R"(<?xml version="1.0" encoding="UTF-8"?>
<PreferencesData>
  <MidiPortAutoScan Value="1"/>
  <AutoReceive Value="0"/>
  <WarnBeforeWriting Value="0"/>
  <MainWindowPositionX Value="0"/>
  <MainWindowPositionY Value="0"/>
  <MainWindowHeight Value="640"/>
</PreferencesData>
)");
    }

    /** The JACK server and the emulator holding library, with further emulator options; false
        (with the test failed) when either did not start. */
    bool startInstrument(const data::LibraryData& library, std::vector<std::string> options = {})
    {
        EXPECT_EQ(file::LibraryFileWriter(library).write(instrumentFile), file::WriteError::noError);
        options.insert(options.begin(), {"--library", instrumentFile.getFullPathName().toStdString()});
        rig = std::make_unique<JackEmulatorRig>(options);
        if (rig->getProblem().empty())
            return true;
        ADD_FAILURE() << rig->getProblem();
        return false;
    }

    /** Starts the librarian and waits until its port search has found the emulator. */
    std::unique_ptr<ChildProcess> startLibrarianWithInstrument(const std::vector<std::string>& arguments = {})
    {
        auto started = startLibrarian(arguments);
        EXPECT_TRUE(waitUntil(
            []
            { return windowTitled(librarianTitle + "Untitled") || windowTitled(librarianTitle + "My Sounds.smralib"); },
            20000))
            << started->getOutput();
        step("started");
        // The port search at start-up finds the emulator within a few hundred milliseconds.
        juce::Thread::sleep(3000);
        return started;
    }

    /** Ends the emulator, which then writes its memory into its library file. */
    void stopInstrument() { EXPECT_EQ(rig->stopEmulator(), 0); }

    void TearDown() override
    {
        // Asked to end rather than killed, as the rig ends the emulator: a killed client leaves its
        // server's entry behind in JACK's registry of servers, which holds only eight.
        if (librarian != nullptr)
            librarian->stop(10000);
        librarian.reset();
        rig.reset();
        const auto steps = folder.getFolder().getChildFile("steps");
        if (HasFailure() && steps.isDirectory())
        {
            const auto kept = outputFolder().getChildFile("steps");
            kept.deleteRecursively();
            kept.getParentDirectory().createDirectory();
            steps.copyDirectoryTo(kept);
            std::cout << "screenshots of every step: " << kept.getFullPathName() << "\n";
        }
    }

    /** The test's own folder in the suite's output folder. */
    static juce::File outputFolder()
    {
        return juce::File(SOLMIRA_E2E_OUTPUT)
            .getChildFile(
                juce::String(testing::UnitTest::GetInstance()->current_test_info()->name()).replaceCharacter('/', '-'));
    }

    /** Writes a screenshot of the screen as it is after a step. */
    void step(const juce::String& name)
    {
        juce::Thread::sleep(300);
        const auto steps = folder.getFolder().getChildFile("steps");
        steps.createDirectory();
        takeScreenshot(steps.getChildFile(juce::String(++stepCount).paddedLeft('0', 2) + "-" + name + ".png"));
    }

    static std::unique_ptr<ChildProcess> startLibrarian(const std::vector<std::string>& arguments = {})
    {
        return std::make_unique<ChildProcess>(SOLMIRA_LIBRARIAN_PATH, arguments);
    }

    TemporaryFolder folder;
    const ScopedVariable home{"HOME", folder.getFolder().getChildFile("home").getFullPathName()};
    const ScopedVariable runtime{"XDG_RUNTIME_DIR", folder.getFolder().getChildFile("runtime").getFullPathName()};
    const ScopedVariable settings{"SOLMIRA_SETTINGS_DIR",
                                  folder.getFolder().getChildFile("settings").getFullPathName()};
    const ScopedVariable language{"LANG", "C.UTF-8"};
    const juce::File instrumentFile = folder.getFolder().getChildFile("instrument.smralib");
    std::unique_ptr<JackEmulatorRig> rig;
    std::unique_ptr<ChildProcess> librarian;
    int stepCount = 0;
};
} // namespace solmira::test
