/*
 * Drives the receive and send commands of the command-line tool against a loopback instrument
 * emulator named solmira, then checks the files written and the emulator's memory. The fixture
 * owns a temporary folder and the emulator. runCli runs one command with its own console and
 * deletes the device manager singleton afterwards. It also keeps stderr in err, so the assertions
 * can print it. instrumentLibrary copies the emulator's memory into a new LibraryData, so stored
 * programs and tunings can be read like a received library.
 */
#include "CliApplication.h"
#include "ExitCode.h"
#include "LibraryFile.h"
#include "data/user/UserData.h"
#include "file/container/SingleItemFileReader.h"
#include "file/container/SingleItemFileWriter.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "midi/emulator/LoopbackInstrumentEmulator.h"
#include "midi/sysex/SysExFormat.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace
{
using namespace solmira::cli;
using solmira::data::LibraryData;
using solmira::test::namedLibrary;

// Copies the emulator's memory into a new library, so a test can read what a send stored through
// the same accessors it uses on received files.
std::unique_ptr<LibraryData> instrumentLibrary(solmira::midi::LoopbackInstrumentEmulator& instrument)
{
    auto library = std::make_unique<LibraryData>();
    instrument.getEmulator().getMemory().storeTo(*library);
    return library;
}

class TransferCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
    }

    // Each run of the tool starts with a fresh device manager, as a new process would.
    int runCli(const juce::StringArray& words, std::istream* in = nullptr)
    {
        std::ostringstream out, errStream;
        // in stays null unless a test supplies answers; a send without --yes and with a null in
        // ends with exitUsage and stores nothing, as the confirmation test shows.
        const auto exitCode = CliApplication::run(words, Console(out, errStream, in));
        // Deleted before the next run so that run starts fresh; err is copied out because
        // errStream ends with this call.
        delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
        err = errStream.str();
        return exitCode;
    }

    // Full path of a file in the temporary folder, given to commands as text.
    juce::String path(const char* name) const { return folder.getFolder().getChildFile(name).getFullPathName(); }

    solmira::test::TemporaryFolder folder;
    // Named solmira to match the --in and --out port names the commands are given.
    solmira::midi::LoopbackInstrumentEmulator instrument{"solmira"};
    std::string err;
};

TEST_F(TransferCommandTest, LibraryComesFromTheInstrumentAndListedProgramsGoBack)
{
    // namedLibrary("On ") names each program after its zero-based slot, so slot 6 reads "On 6";
    // the library is loaded into the emulator before any command runs.
    instrument.getEmulator().changeMemory([](auto& memory) { memory.loadFrom(*namedLibrary("On ")); });

    ASSERT_EQ(runCli({"receive", "library", "-o", path("received.smralib"), "--in", "solmira", "--out", "solmira"}),
              exitSuccess)
        << err;
    LibraryData received;
    ASSERT_EQ(LibraryFile::load(folder.getFolder().getChildFile("received.smralib"), received),
              solmira::file::ReadError::noError);
    // Slots 0, 1 and 499 cover both ends of the 500-program library.
    for (const int slot : {0, 1, 499})
        EXPECT_EQ(received.program(slot).getName().trimEnd(), "On " + juce::String(slot));

    ASSERT_EQ(LibraryFile::save(folder.getFolder().getChildFile("new.smralib"), *namedLibrary("New ")),
              solmira::file::WriteError::noError);
    // Program numbers 2 and 500 are one-based, so they replace slots 1 and 499; --yes answers the
    // send confirmation without reading input.
    ASSERT_EQ(runCli({"send", "programs", path("new.smralib"), "2,500", "--yes"}), exitSuccess) << err;
    // The progress percentage goes to stderr, which leaves stdout for results.
    EXPECT_NE(err.find("%"), std::string::npos) << "progress goes to stderr";
    const auto stored = instrumentLibrary(instrument);
    // Slots outside the list keep the programs the instrument already held.
    EXPECT_EQ(stored->program(0).getName().trimEnd(), "On 0");
    EXPECT_EQ(stored->program(1).getName().trimEnd(), "New 1");
    EXPECT_EQ(stored->program(498).getName().trimEnd(), "On 498");
    EXPECT_EQ(stored->program(499).getName().trimEnd(), "New 499");
}

TEST_F(TransferCommandTest, AProgramFileTakesOneReceivedProgramAndIsKeptWhenNoneArrives)
{
    instrument.getEmulator().changeMemory([](auto& memory) { memory.loadFrom(*namedLibrary("On ")); });
    const auto output = folder.getFolder().getChildFile("one.smraprog");
    solmira::data::ProgramData old;
    old.setName("Old");
    ASSERT_EQ(solmira::file::ProgramFileWriter(old).write(output), solmira::file::WriteError::noError);

    struct Case
    {
        const char* list;
        const char* port;
        int exitCode;
        const char* storedName;
    };
    // A range of two programs cannot go into a .smraprog file and is refused with exitUsage; the
    // port "nothing" finds no device and gives exitMidiError; only the last case writes program 7,
    // which is slot 6.
    const Case cases[] = {{"1-2", "solmira", exitUsage, "Old"},
                          {"7", "nothing", exitMidiError, "Old"},
                          {"7", "solmira", exitSuccess, "On 6"}};
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(juce::String(testCase.list) + " from " + testCase.port);
        EXPECT_EQ(runCli({"receive", "programs", testCase.list, "-o", output.getFullPathName(), "--in", testCase.port,
                          "--out", testCase.port}),
                  testCase.exitCode)
            << err;
        // The usage error explains that a program file holds one program.
        if (testCase.exitCode == exitUsage)
        {
            EXPECT_NE(err.find("holds one program"), std::string::npos) << err;
        }
        solmira::data::ProgramData stored;
        // After every case the file must still read, and each failing case must have left the old
        // program in it.
        ASSERT_EQ(solmira::file::ProgramFileReader(stored).read(output), solmira::file::ReadError::noError);
        EXPECT_EQ(stored.getName().trimEnd(), testCase.storedName);
    }
    // The program file is the only file in the folder, so receiving programs wrote no library
    // beside it.
    EXPECT_EQ(folder.getFolder().getNumberOfChildFiles(juce::File::findFiles), 1) << "no library file beside it";
}

TEST_F(TransferCommandTest, SendingNeedsAYesFromTheUserOrTheCommandLine)
{
    solmira::data::TuneScaleData tuning;
    // Changing entry 60 makes the file's scale differ from the scale the emulator holds, so a
    // store shows up as a change.
    tuning.setEntry(60, 3, 17);
    ASSERT_EQ(solmira::file::TuneScaleFileWriter(tuning).write(folder.getFolder().getChildFile("t.smratuns")),
              solmira::file::WriteError::noError);
    // Scale 2 on the command line is one-based, so the emulator's slot 1 is the one compared.
    const auto before = instrument.getEmulator().getMemory().tuneScale(1);

    struct Case
    {
        const char* answer; // nullptr: standard input is not a terminal
        int exitCode;
        bool stored;
    };
    // No terminal and an answer of n both refuse with exitUsage and store nothing; yes sends and
    // stores.
    const Case cases[] = {{nullptr, exitUsage, false}, {"n\n", exitUsage, false}, {"yes\n", exitSuccess, true}};
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.answer == nullptr ? "no terminal" : testCase.answer);
        // The stream is passed only when the case has an answer; otherwise runCli gets null.
        std::istringstream answer(testCase.answer == nullptr ? "" : testCase.answer);
        EXPECT_EQ(runCli({"send", "tuning", "scale", "2", path("t.smratuns"), "--in", "solmira", "--out", "solmira"},
                         testCase.answer == nullptr ? nullptr : &answer),
                  testCase.exitCode)
            << err;
        // The cases run in order, so the yes case is the first to change the slot from before.
        EXPECT_EQ(instrument.getEmulator().getMemory().tuneScale(1) != before, testCase.stored);
    }
    // After the loop, the stored scale's entry 60 matches the file's, so the send wrote the file's
    // data and not just something different.
    EXPECT_EQ(instrumentLibrary(instrument)->tuneScale(1).noteOf(60), tuning.noteOf(60));
}

TEST_F(TransferCommandTest, AMissingInstrumentGivesTheConnectionTextAndExitCode4)
{
    EXPECT_EQ(
        runCli({"receive", "tuning", "octave", "1", "-o", path("t.smratuno"), "--in", "nothing", "--out", "nothing"}),
        exitMidiError);
    // The expected text is the tool's prefix followed by the localised failed-to-open-port
    // message.
    EXPECT_NE(err.find(("solmira-cli: " + solmira::localisation::getLocalisedString("ConnectionErrorFailedToOpenPort"))
                           .toStdString()),
              std::string::npos)
        << err;
    // A receive that failed leaves no output file behind.
    EXPECT_FALSE(folder.getFolder().getChildFile("t.smratuno").exists());
}

TEST_F(TransferCommandTest, UserDataListsEveryUserSlotOneBasedWithTheUnitsNames)
{
    instrument.getEmulator().changeMemory(
        [](auto& memory)
        {
            // A zeroed 32-byte unit, with its first byte set to 5 and Saw copied into bytes 18 to
            // 20, goes into zero-based oscillator slot 1, so it lists as oscillator 2.
            juce::MemoryBlock unit(32, true);
            unit[0] = 5;
            unit.copyFrom("Saw", 18, 3);
            memory.userSlot(solmira::midi::SysExFormat::Module::oscillator, 1) = unit;
        });

    std::ostringstream out, errStream;
    ASSERT_EQ(
        CliApplication::run({"receive", "user-data", "--in", "solmira", "--out", "solmira"}, Console(out, errStream)),
        exitSuccess)
        << errStream.str();
    delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
    // The trailing newline is trimmed so that fromLines gives exactly one line per user slot, with
    // no empty last line.
    const auto lines = juce::StringArray::fromLines(juce::String(out.str()).trimEnd());
    EXPECT_EQ(lines.size(), solmira::data::UserData::numOscillators + solmira::data::UserData::numModulationEffects +
                                solmira::data::UserData::numDelayEffects + solmira::data::UserData::numReverbEffects);
    // Units are numbered from one, and an untouched slot reads (empty).
    EXPECT_EQ(lines[0], "oscillator 1: (empty)");
    EXPECT_TRUE(lines[1].startsWith("oscillator 2: Saw ")) << lines[1];
}
} // namespace
