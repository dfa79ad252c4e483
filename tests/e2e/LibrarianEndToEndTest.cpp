#include "DesktopWindows.h"
#include "LibrarianWindowFixture.h"
#include "file/container/LibraryFileReader.h"

#include <csignal>

namespace
{
using solmira::test::ChildProcess;
using solmira::test::click;
using solmira::test::key;
using solmira::test::librarianTitle;
using solmira::test::number;
using solmira::test::Spot;
using solmira::test::waitForTitle;
using solmira::test::waitUntil;
using solmira::test::windowTitled;
using solmira::test::xdotool;

// Where the window shows what the test touches, with the window at the top left of the screen.
constexpr int firstRowY = 206;
constexpr int rowHeight = 25;
constexpr int nameX = 90;
constexpr int categoryX = 260;

constexpr int headerY = 178;

constexpr Spot findField{130, 150};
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

/** The end-to-end walks: a user's work with the library and the tuning, step by step. */
class LibrarianEndToEndJackTest : public solmira::test::LibrarianWindowFixture
{
protected:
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

    /** Drags a row by its category cell into the gap above another row. */
    void drag(int fromRow, int gapAboveRow)
    {
        solmira::test::drag({categoryX, rowY(fromRow)}, {categoryX, rowY(gapAboveRow) - rowHeight / 2 + 3});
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
    for (const auto& shown : solmira::test::listShownWindows())
        if (shown.title == "Confirm")
            return xdotool({"mousemove", number(shown.bounds.x + buttonX), number(shown.bounds.y + 91), "click", "1"});
    return false;
}

// Started with a file, the librarian receives nothing from the instrument; still every selection and
// every edit of the program on screen reaches the instrument's edit buffer, so that it plays what
// the screen shows.
TEST_F(LibrarianEndToEndJackTest, TheInstrumentPlaysTheProgramOnScreenAfterEachEdit)
{
    if (!solmira::test::JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed";
    ASSERT_TRUE(startInstrument(*namedLibrary({"On Instrument"}), {"--verbose"}));
    const auto file = folder.getFolder().getChildFile("My Sounds.smralib");
    ASSERT_EQ(solmira::file::LibraryFileWriter(*namedLibrary({"One", "Two", "Three", "Four"})).write(file),
              solmira::file::WriteError::noError);
    librarian = startLibrarianWithInstrument({file.getFullPathName().toStdString()});
    const auto plays = [this](const std::string& name, int times)
    { return rig->waitForEmulatorOutput("[edit buffer: \"" + name + "\"]", times, 10000); };

    click({nameX, rowY(1)});
    EXPECT_TRUE(plays("Two", 1)) << "the selected program";
    rename(1, "Renamed");
    EXPECT_TRUE(plays("Renamed", 1)) << "a rename";
    key("ctrl+z");
    EXPECT_TRUE(plays("Two", 2)) << "an undo";
    key("ctrl+k");
    EXPECT_TRUE(plays("Init Program", 1)) << "Clear";
    key("ctrl+z");
    EXPECT_TRUE(plays("Two", 3)) << "the undo of Clear";
    click({nameX, rowY(0)});
    key("ctrl+c");
    click({nameX, rowY(1)});
    key("ctrl+v");
    EXPECT_TRUE(plays("One", 2)) << "a paste over the selected program";
    step("edited");
}

// Find, a header sort and Compare, as a musician uses them: a click on a shown row makes the
// instrument play the program that row shows, and a rename in the filtered view renames it.
TEST_F(LibrarianEndToEndJackTest, FindSortAndCompareActOnTheProgramsShown)
{
    if (!solmira::test::JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed";
    ASSERT_TRUE(startInstrument(*namedLibrary({"On Instrument"}), {"--verbose"}));
    const auto file = folder.getFolder().getChildFile("My Sounds.smralib");
    ASSERT_EQ(
        solmira::file::LibraryFileWriter(*namedLibrary({"Warm Pad", "Bass Two", "Bright Pad", "Lead"})).write(file),
        solmira::file::WriteError::noError);
    librarian = startLibrarianWithInstrument({file.getFullPathName().toStdString()});
    const auto plays = [this](const std::string& name)
    { return rig->waitForEmulatorOutput("[edit buffer: \"" + name + "\"]", 1, 10000); };

    click(emptyPartOfList);
    key("ctrl+f");
    xdotool({"type", "--delay", "30", "pad"});
    step("found");
    click({nameX, rowY(1)});
    EXPECT_TRUE(plays("Bright Pad")) << "the second row found is program 3";
    rename(1, "Brighter Pad");
    EXPECT_TRUE(plays("Brighter Pad"));

    // Escape in the field shows every program again; a click on the NAME header sorts the view.
    click(findField);
    key("Escape");
    click({nameX, headerY});
    step("sorted");
    click({nameX, rowY(0)});
    EXPECT_TRUE(plays("Bass Two")) << "the first name in order";

    xdotool({"keydown", "ctrl"});
    click({nameX, rowY(1)});
    xdotool({"keyup", "ctrl"});
    key("ctrl+d");
    ASSERT_TRUE(waitForTitle("Compare Programs", 10000));
    step("compared");
    key("Escape");
    EXPECT_TRUE(waitUntil([] { return !windowTitled("Compare Programs"); }, 5000));

    click(emptyPartOfList);
    ASSERT_TRUE(pressUntilTitled("ctrl+s", librarianTitle + "My Sounds.smralib", 5000));
    EXPECT_EQ(firstNames(file), "Warm Pad|Bass Two|Brighter Pad|Lead") << "the view's order is not the library's";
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

// The signal comes while the preferences show a message of their own: both dialogs close, the
// question is asked and the program ends (it used to refuse the quit for as long as a dialog was open).
TEST_F(LibrarianEndToEndJackTest, ASignalBehindOpenDialogsClosesThemAsksAndEnds)
{
    librarian = startLibrarian({});
    ASSERT_TRUE(waitForTitle(librarianTitle + "Untitled")) << librarian->getOutput();
    click(emptyPartOfList);
    rename(0, "Unsaved");
    key("ctrl+comma");
    const auto preferencesWindows = []
    {
        std::vector<solmira::test::ScreenArea> found;
        for (const auto& shown : solmira::test::listShownWindows())
            if (shown.title == "Preferences")
                found.push_back(shown.bounds);
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return preferencesWindows().size() == 1; }, 5000));
    const auto dialog = preferencesWindows().front();
    click({dialog.x + 43, dialog.y + 75});   // Specify MIDI ports manually
    click({dialog.x + 324, dialog.y + 429}); // OK, refused: no port is chosen
    ASSERT_TRUE(waitUntil([&] { return preferencesWindows().size() == 2; }, 5000)) << "the message about the ports";
    step("dialogs");

    ::kill(librarian->getPid(), SIGTERM);
    ASSERT_TRUE(answerConfirmation(120 + 44)) << "the save question, after the dialogs were closed";
    EXPECT_EQ(librarian->waitForExit(5000), 0) << librarian->getOutput();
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
