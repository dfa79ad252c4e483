#include "data/library/LibraryData.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/JackEmulatorRig.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
using solmira::test::ChildProcess;
using solmira::test::ScopedVariable;
using solmira::test::waitUntil;
using solmira::test::windowTitled;
using solmira::test::xdotool;

const juce::String librarianTitle = "solmira Sound Librarian - ";

// Where the window shows what the test touches, with the window at the top left of the screen.
constexpr int firstRowY = 176;
constexpr int rowHeight = 25;
constexpr int nameX = 90;
constexpr int categoryX = 260;
/** A point of the screen. */
struct Spot
{
    int x, y;
};

constexpr Spot sendProgramButton{588, 50};
constexpr Spot emptyPartOfList{600, 300};
// The MICROTUNING page lies 134 pixels down, its editor 75 across.
constexpr Spot microtuningTab{863, 120};
constexpr Spot octaveTuning1Button{75 + 113 + 40, 134 + 104 + 12};
constexpr Spot centBoxOfC{75 + 130 + 16, 134 + 288 + 9};
constexpr Spot writeTuningButton{75 + 579 + 40, 134 + 198 + 12};

int rowY(int row)
{
    return firstRowY + row * rowHeight;
}

std::string number(int value)
{
    return std::to_string(value);
}

/** A library whose first programs carry names the test can follow. */
std::unique_ptr<solmira::data::LibraryData> namedLibrary(const juce::StringArray& names)
{
    auto library = std::make_unique<solmira::data::LibraryData>();
    for (int i = 0; i < names.size(); ++i)
        library->program(i).setName(names[i]);
    return library;
}

/** The names of the first four programs of a library file, joined by "|". */
std::string firstNames(const juce::File& file)
{
    auto library = std::make_unique<solmira::data::LibraryData>();
    if (solmira::file::LibraryFileReader(*library).read(file) != solmira::file::ReadError::noError)
        return "(unreadable)";
    juce::StringArray names;
    for (int i = 0; i < 4; ++i)
        names.add(library->program(i).getName().trimEnd());
    return names.joinIntoString("|").toStdString();
}

/** The librarian and the instrument's emulator on a JACK server of the test's own, each with
    folders of the test's own, driven through the X server as a user would: the mouse, the keys and
    the file chooser. Every step leaves a screenshot, kept when the test fails. */
class LibrarianEndToEndJackTest : public testing::Test
{
protected:
    LibrarianEndToEndJackTest()
    {
        for (const auto* name : {"home", "runtime", "settings"})
            folder.getFolder().getChildFile(name).createDirectory();
        ::chmod(folder.getFolder().getChildFile("runtime").getFullPathName().toRawUTF8(), 0700);
        // No automatic reception and no write warning: the test presses what it wants; the window
        // at the top left, where the coordinates above are.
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
    bool startInstrument(const solmira::data::LibraryData& library, std::vector<std::string> options = {})
    {
        EXPECT_EQ(solmira::file::LibraryFileWriter(library).write(instrumentFile), solmira::file::WriteError::noError);
        options.insert(options.begin(), {"--library", instrumentFile.getFullPathName().toStdString()});
        rig = std::make_unique<solmira::test::JackEmulatorRig>(options);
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
        if (HasFailure())
        {
            const auto kept = juce::File(SOLMIRA_E2E_OUTPUT)
                                  .getChildFile(testing::UnitTest::GetInstance()->current_test_info()->name());
            kept.deleteRecursively();
            kept.getParentDirectory().createDirectory();
            steps.copyDirectoryTo(kept);
            std::cout << "screenshots of every step: " << kept.getFullPathName() << "\n";
        }
    }

    /** Writes a screenshot of the screen as it is after a step. */
    void step(const juce::String& name)
    {
        juce::Thread::sleep(300);
        const auto steps = folder.getFolder().getChildFile("steps");
        steps.createDirectory();
        solmira::test::takeScreenshot(
            steps.getChildFile(juce::String(++stepCount).paddedLeft('0', 2) + "-" + name + ".png"));
    }

    std::unique_ptr<ChildProcess> startLibrarian(const std::vector<std::string>& arguments = {})
    {
        return std::make_unique<ChildProcess>(SOLMIRA_LIBRARIAN_PATH, arguments);
    }

    static bool waitForTitle(const juce::String& title, int timeoutMs = 20000)
    {
        return waitUntil([&] { return windowTitled(title); }, timeoutMs);
    }

    static void click(Spot at, int clicks = 1)
    {
        xdotool({"mousemove", number(at.x), number(at.y), "click", "--repeat", number(clicks), "--delay", "80", "1"});
    }

    static void key(const std::string& keys) { xdotool({"key", "--delay", "60", keys}); }

    /** Presses keys until the window's title is title, at most three times: a busy machine may
        drop a key press. */
    static bool pressUntilTitled(const std::string& keys, const juce::String& title, int timeoutMs)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            key(keys);
            if (waitForTitle(title, timeoutMs))
                return true;
        }
        return false;
    }

    /** Double-clicks a program's name, types a new one and confirms it. */
    void rename(int row, const std::string& name)
    {
        click({nameX, rowY(row)}, 2);
        juce::Thread::sleep(600);
        key("ctrl+a");
        xdotool({"type", "--delay", "30", name});
        key("Return");
        step("renamed-" + juce::String(name));
    }

    /** Drags a row by its category cell into the gap above another row, in small steps as a hand does. */
    void drag(int fromRow, int gapAboveRow)
    {
        xdotool({"mousemove", number(categoryX), number(rowY(fromRow)), "mousedown", "1"});
        const auto targetY = rowY(gapAboveRow) - rowHeight / 2 + 3;
        for (int i = 1; i <= 10; ++i)
        {
            const auto y = rowY(fromRow) + (targetY - rowY(fromRow)) * i / 10;
            xdotool({"mousemove", number(categoryX), number(y)});
            juce::Thread::sleep(40);
        }
        xdotool({"mouseup", "1"});
        step("dragged");
    }

    /** Types a path into the file chooser with this title and confirms it until the chooser goes. */
    bool chooseFile(const juce::String& chooserTitle, const juce::File& file)
    {
        if (!waitForTitle(chooserTitle, 15000))
            return false;
        ChildProcess search("/usr/bin/xdotool", {"search", "--name", "^" + chooserTitle.toStdString() + "$"});
        search.waitForExit(5000);
        xdotool({"windowfocus", "--sync",
                 juce::String(search.getOutput()).trim().upToFirstOccurrenceOf("\n", false, false).toStdString()});
        key("ctrl+a");
        xdotool({"type", "--delay", "20", file.getFullPathName().toStdString()});
        step("file-chosen");
        // The first Return may only close the chooser's completion list.
        for (int attempt = 0; attempt < 3 && windowTitled(chooserTitle); ++attempt)
        {
            key("Return");
            juce::Thread::sleep(700);
        }
        return !windowTitled(chooserTitle);
    }

    solmira::test::TemporaryFolder folder;
    const ScopedVariable home{"HOME", folder.getFolder().getChildFile("home").getFullPathName()};
    const ScopedVariable runtime{"XDG_RUNTIME_DIR", folder.getFolder().getChildFile("runtime").getFullPathName()};
    const ScopedVariable settings{"SOLMIRA_SETTINGS_DIR",
                                  folder.getFolder().getChildFile("settings").getFullPathName()};
    const ScopedVariable language{"LANG", "C.UTF-8"};
    const juce::File instrumentFile = folder.getFolder().getChildFile("instrument.smralib");
    std::unique_ptr<solmira::test::JackEmulatorRig> rig;
    std::unique_ptr<ChildProcess> librarian;
    int stepCount = 0;
};

TEST_F(LibrarianEndToEndJackTest, ReceiveRenameMoveSendUndoSaveAndReopen)
{
    if (!solmira::test::JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed";
    ASSERT_TRUE(startInstrument(*namedLibrary({"Pad One", "Bass Two", "Lead Three", "Keys Four"})));
    librarian = startLibrarianWithInstrument();

    click(emptyPartOfList); // gives the window the keyboard, on an empty part of the list
    ASSERT_TRUE(pressUntilTitled("ctrl+l", librarianTitle + "Untitled*", 20000)) << librarian->getOutput();
    juce::Thread::sleep(1000);
    step("received");
    // The main window as a new user sees it, for the program's description in software centres.
    juce::File(SOLMIRA_E2E_OUTPUT).createDirectory();
    solmira::test::takeScreenshot(juce::File(SOLMIRA_E2E_OUTPUT).getChildFile("main-window.png"), "940x640+0+0");

    rename(0, "Renamed");
    drag(0, 3); // "Renamed" lands third, selected
    click(sendProgramButton);
    juce::Thread::sleep(3000);
    step("sent");

    key("ctrl+z"); // the move is undone; the rename stays
    step("undone");

    const auto saved = folder.getFolder().getChildFile("My Sounds.smralib");
    ASSERT_TRUE(pressUntilTitled("ctrl+shift+s", "Save Library File", 10000));
    ASSERT_TRUE(chooseFile("Save Library File", saved));
    ASSERT_TRUE(waitForTitle(librarianTitle + "My Sounds.smralib", 10000));
    step("saved");
    EXPECT_EQ(firstNames(saved), "Renamed|Bass Two|Lead Three|Keys Four");
    EXPECT_EQ(librarian->stop(10000), 0) << "an unchanged library quits without a question";

    // Opened again from the command line, as the desktop opens a file.
    librarian = startLibrarian({saved.getFullPathName().toStdString()});
    ASSERT_TRUE(waitForTitle(librarianTitle + "My Sounds.smralib")) << librarian->getOutput();
    click(emptyPartOfList);
    rename(1, "Again");
    ASSERT_TRUE(waitForTitle(librarianTitle + "My Sounds.smralib*", 10000)) << "the rename marks the library changed";
    ASSERT_TRUE(pressUntilTitled("ctrl+s", librarianTitle + "My Sounds.smralib", 5000)) << "saved without a chooser";
    EXPECT_EQ(firstNames(saved), "Renamed|Again|Lead Three|Keys Four");
    EXPECT_EQ(librarian->stop(10000), 0);

    // The emulator writes its memory on exit: the program was sent to where the move had put it.
    stopInstrument();
    EXPECT_EQ(firstNames(instrumentFile), "Pad One|Bass Two|Renamed|Keys Four");
}

TEST_F(LibrarianEndToEndJackTest, ADraggedCentValueIsWrittenToTheInstrumentsTuning)
{
    if (!solmira::test::JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed";
    ASSERT_TRUE(startInstrument(solmira::data::LibraryData()));
    librarian = startLibrarianWithInstrument();

    click(microtuningTab);
    click(octaveTuning1Button);
    step("octave-tuning-1");
    // Up by 36 pixels: 30 cents.
    xdotool({"mousemove", number(centBoxOfC.x), number(centBoxOfC.y), "mousedown", "1"});
    for (int i = 1; i <= 12; ++i)
    {
        xdotool({"mousemove", number(centBoxOfC.x), number(centBoxOfC.y - 3 * i)});
        juce::Thread::sleep(40);
    }
    xdotool({"mouseup", "1"});
    step("cent-dragged");
    click(writeTuningButton);
    juce::Thread::sleep(3000);
    step("written");

    key("ctrl+z"); // back to the saved state, so that quitting asks nothing
    step("undone");
    EXPECT_EQ(librarian->stop(10000), 0);
    stopInstrument();
    auto stored = std::make_unique<solmira::data::LibraryData>();
    ASSERT_EQ(solmira::file::LibraryFileReader(*stored).read(instrumentFile), solmira::file::ReadError::noError);
    EXPECT_EQ(stored->tuneOct(0).centOf(0), 30);
    EXPECT_EQ(stored->tuneOct(0).noteOf(0), 0);
}

/** Clicks a button of the question "Confirm" by its place in the dialog: buttonX across from the
    dialog's left edge, on the row of buttons under a one-line message. */
bool answerConfirmation(int buttonX)
{
    if (!waitUntil([] { return windowTitled("Confirm"); }, 10000))
        return false;
    ChildProcess geometry("/usr/bin/xdotool", {"search", "--name", "^Confirm$", "getwindowgeometry", "--shell"});
    geometry.waitForExit(5000);
    int left = 0, top = 0;
    for (const auto& line : juce::StringArray::fromLines(juce::String(geometry.getOutput())))
    {
        if (line.startsWith("X="))
            left = line.fromFirstOccurrenceOf("=", false, false).getIntValue();
        else if (line.startsWith("Y="))
            top = line.fromFirstOccurrenceOf("=", false, false).getIntValue();
    }
    return xdotool({"mousemove", number(left + buttonX), number(top + 91), "click", "1"});
}

// A desktop that logs out sends SIGTERM: the program asks about unsaved changes and then ends,
// whatever the answer.
TEST_F(LibrarianEndToEndJackTest, ASignalWithUnsavedChangesAsksAndThenEnds)
{
    const struct
    {
        const char* answer;
        int buttonX;
        const char* namesAfterwards;
    } cases[] = {{"No", 120 + 44, "One|Two|Three|Four"}, {"Yes", 16 + 44, "One|Changed|Three|Four"}};
    const auto file = folder.getFolder().getChildFile("Signalled.smralib");
    for (const auto& answer : cases)
    {
        SCOPED_TRACE(answer.answer);
        ASSERT_EQ(solmira::file::LibraryFileWriter(*namedLibrary({"One", "Two", "Three", "Four"})).write(file),
                  solmira::file::WriteError::noError);
        librarian = startLibrarian({file.getFullPathName().toStdString()});
        ASSERT_TRUE(waitForTitle(librarianTitle + "Signalled.smralib")) << librarian->getOutput();
        click(emptyPartOfList);
        rename(1, "Changed");
        ASSERT_TRUE(waitForTitle(librarianTitle + "Signalled.smralib*", 10000));

        ::kill(librarian->getPid(), SIGTERM);
        ASSERT_TRUE(answerConfirmation(answer.buttonX)) << "the save question";
        step(juce::String("answered-") + answer.answer);
        EXPECT_EQ(librarian->waitForExit(5000), 0) << librarian->getOutput();
        EXPECT_EQ(firstNames(file), answer.namesAfterwards);
        librarian.reset();
    }
}

// The instrument is found, then answers nothing: the reception waits for its time-out when the
// signal comes. The transfer is given up, the question asked, and the program ends at once.
TEST_F(LibrarianEndToEndJackTest, ASignalDuringAReceptionThatWaitsForTheInstrumentEndsTheProgram)
{
    if (!solmira::test::JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed";
    ASSERT_TRUE(startInstrument(*namedLibrary({"Pad One"}), {"--silent-on", "2"}));
    librarian = startLibrarianWithInstrument();
    click(emptyPartOfList);
    rename(0, "Unsaved");
    key("ctrl+l");
    ASSERT_TRUE(waitForTitle("Receive Library Data", 5000));
    step("receiving");

    ::kill(librarian->getPid(), SIGTERM);
    ASSERT_TRUE(answerConfirmation(120 + 44)) << "the save question, after the reception was given up";
    const auto signalled = std::chrono::steady_clock::now();
    EXPECT_EQ(librarian->waitForExit(5000), 0) << librarian->getOutput();
    EXPECT_EQ(librarian->getEndingSignal(), 0);
    EXPECT_LT(librarian->getExitTime() - signalled, std::chrono::seconds(2));
    EXPECT_TRUE(
        folder.getFolder().getChildFile("settings/PreferencesData.xml").loadFileAsString().contains("MainWindowWidth"))
        << "the preferences were saved on the way out";
    librarian.reset();
}
} // namespace
