/*
 * Tests two parts of command-line handling: splitting a raw line into arguments, and
 * CommandLineProcessor opening the files named on a line through an ApplicationStartupProcess. The
 * startup process reports to a host that counts preset windows and instrument receptions. The
 * fixture resets the shared singletons the processor reads and writes: the localisation table, the
 * library, the edit status, the last saved file and the program selection. It also installs
 * recording dialogs, so errors and questions are captured rather than shown. Helpers write real
 * library and program files into a temporary folder, and reading a program name back from
 * DataCenter shows which file was opened.
 */
#include "application/startup/CommandLineProcessor.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/ModalDialogState.h"
#include "application/startup/ApplicationStartupProcess.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/SingleItemFileWriter.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::CommandLineProcessor;
using solmira::data::DataCenter;
using solmira::test::RecordingFileCommandDialogs;

// Counts each call the startup process makes to its host, so a test can see whether automatic
// reception of instrument memory ran after a command line was processed.
struct CountingHost : solmira::application::ApplicationStartupProcess::Host
{
    void showPresetWindow() override { ++presetWindows; }
    void receiveInstrumentMemory() override { ++receptions; }
    int presetWindows = 0;
    int receptions = 0;
};

TEST(CommandLineSplitting, QuotesMakeOneArgumentAndBlanksSeparate)
{
    // Each case pairs a raw line with the arguments expected. Blanks separate arguments, and runs
    // of blanks add nothing. A quoted part joins into one argument even inside a word, as "pre" +
    // "quoted part" + "post" gives "prequoted part". An empty quoted pair gives no argument. An
    // unterminated quote runs to the end of the line.
    const struct
    {
        const char* line;
        std::vector<juce::String> arguments;
    } cases[] = {
        {"a.smralib", {"a.smralib"}},
        {"  one   two ", {"one", "two"}},
        {R"("/my sounds/a b.smralib" -x)", {"/my sounds/a b.smralib", "-x"}},
        {R"(pre"quoted part"post)", {"prequoted part", "post"}},
        {R"("" "unterminated)", {"unterminated"}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        // Tags any failure inside the loop with the line that produced it.
        SCOPED_TRACE(c.line);
        const auto split = CommandLineProcessor::splitArguments(c.line);
        // The result is copied into a std::vector so it compares directly with the expected
        // arguments.
        EXPECT_EQ(std::vector<juce::String>(split.begin(), split.end()), c.arguments);
    }
}

class CommandLineProcessorTest : public testing::Test
{
protected:
    // Each test starts from an initialized library with program 0 selected, nothing modified and
    // no last saved file. The english table is loaded because error texts are compared with
    // getLocalisedString.
    void SetUp() override
    {
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
        DataCenter::getInstance()->initializeLibrary();
        solmira::application::DataEditStatus::getInstance()->clearModified();
        solmira::application::LastSavedFileStatus::getInstance()->setFile({});
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
        // Dialogs record into the fixture's log from here on; TearDown removes them again so later
        // tests do not write into a destroyed log.
        RecordingFileCommandDialogs::install(dialogs);
    }

    void TearDown() override { RecordingFileCommandDialogs::reset(); }

    /** A library file whose first program is called name. */
    juce::File libraryNamed(const juce::String& fileName, const juce::String& programName) const
    {
        // Only program 0 is renamed, so firstProgramName tells which library file was opened.
        auto library = std::make_unique<solmira::data::LibraryData>();
        library->program(0).setName(programName);
        const auto file = folder.getFolder().getChildFile(fileName);
        // A failed write is a non-fatal expectation; the file is returned either way.
        EXPECT_EQ(solmira::file::LibraryFileWriter(*library).write(file), solmira::file::WriteError::noError);
        return file;
    }

    juce::File programNamed(const juce::String& fileName, const juce::String& programName) const
    {
        solmira::data::ProgramData program;
        program.setName(programName);
        const auto file = folder.getFolder().getChildFile(fileName);
        EXPECT_EQ(solmira::file::ProgramFileWriter(program).write(file), solmira::file::WriteError::noError);
        return file;
    }

    // Each call builds a fresh processor on the fixture's one startup process.
    void process(const juce::String& commandLine) { CommandLineProcessor(startup).processCommandLine(commandLine); }

    // Trailing whitespace is trimmed before comparing names.
    static juce::String nameOf(int slot) { return DataCenter::getInstance()->program(slot).getName().trimEnd(); }
    static juce::String firstProgramName() { return nameOf(0); }

    solmira::test::TestSettingsFolder settings;
    solmira::test::TemporaryFolder folder;
    RecordingFileCommandDialogs::Log dialogs;
    CountingHost host;
    // Declared after host, so host is constructed first, since members are initialised in
    // declaration order.
    solmira::application::ApplicationStartupProcess startup{host};
};

TEST_F(CommandLineProcessorTest, TheFirstLibraryAmongTheArgumentsIsOpened)
{
    const auto first = libraryNamed("first.smralib", "First");
    const auto second = libraryNamed("second.smralib", "Second");
    const auto capitals = libraryNamed("CAPS.SMRALIB", "Capitals");
    const auto quoted = libraryNamed("with blank.smralib", "Quoted");
    // Expected results: with two libraries the first one opens. A non-library argument is skipped.
    // "-NS" takes the next argument with it, so the second path opens. "-NSx" and "-v" take
    // nothing. An upper-case extension is not recognised, so nothing opens. A quoted path with a
    // blank opens.
    const struct
    {
        juce::String line;
        const char* expectedName;
    } cases[] = {
        {first.getFullPathName() + " " + second.getFullPathName(), "First"},
        {"notes.txt " + second.getFullPathName(), "Second"},
        {"-NS " + first.getFullPathName() + " " + second.getFullPathName(), "Second"},
        {"-NSx word " + first.getFullPathName(), "First"},
        {"-v " + first.getFullPathName(), "First"},
        {capitals.getFullPathName(), "Init Program"},
        {quoted.getFullPathName().quoted(), "Quoted"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        // Resetting before each case makes a case that opens nothing read "Init Program" instead
        // of the previous case's name.
        DataCenter::getInstance()->initializeLibrary();
        process(c.line);
        EXPECT_EQ(firstProgramName(), c.expectedName);
    }
    EXPECT_TRUE(dialogs.errors.empty());
    // The last saved file is the one from the last case, the quoted path, since that case opened a
    // library last.
    EXPECT_EQ(solmira::application::LastSavedFileStatus::getInstance()->getFile(), quoted.getFullPathName());
}

TEST_F(CommandLineProcessorTest, OpeningAProgramStopsTheAutomaticReceptionAndImportingAPresetDoesNot)
{
    // Auto scan is switched off for the whole test and back on at its end.
    solmira::midi::MidiDeviceManager::getInstance()->setAutoScan(false);
    const auto preset = folder.getFolder().getChildFile("mine.smrapreset");
    preset.replaceWithText("not a preset");
    process(preset.getFullPathName());
    // The preset is plain text, which the import refuses. The reported message is the localised
    // text, a newline, and the file name in single quotes.
    ASSERT_EQ(dialogs.errors.size(), 1u) << "a preset file the manager refuses is reported";
    EXPECT_EQ(dialogs.errors[0],
              solmira::localisation::getLocalisedString("ReadErrorFailedToImportPresetData") + "\n'mine.smrapreset'");
    // Running the pending async update shows that importing a preset still lets automatic
    // reception run once.
    startup.handleAsyncUpdate();
    EXPECT_EQ(host.receptions, 1);

    CountingHost laterHost;
    // A second startup process with its own host, so its reception count starts at zero for the
    // program-file case.
    solmira::application::ApplicationStartupProcess later{laterHost};
    // With an empty program selection, a program file has no slot to go into.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({});
    CommandLineProcessor(later).processCommandLine(programNamed("a.smraprog", "Loaded").getFullPathName());
    EXPECT_EQ(firstProgramName(), "Init Program") << "with no program selected nothing is loaded";
    later.handleAsyncUpdate();
    // Naming a program file still stops the reception, even though nothing was loaded.
    EXPECT_EQ(laterHost.receptions, 0) << "a program file was named";

    // With slots 3 and 7 selected, the program is loaded into slot 3 only.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({3, 7});
    process(programNamed("b.smraprog", "Loaded").getFullPathName());
    EXPECT_EQ(nameOf(3), "Loaded") << "into the first selected slot";
    // The count is still the one error from the preset, so loading the program reported nothing.
    EXPECT_EQ(dialogs.errors.size(), 1u);
    solmira::midi::MidiDeviceManager::getInstance()->setAutoScan(true);
}

TEST_F(CommandLineProcessorTest, NothingOpensWhileADialogIsOpenOrWhenTheUserKeepsHisChanges)
{
    const auto library = libraryNamed("a.smralib", "Opened");
    {
        // While the ModalDialogScope lives, the command line is ignored; the scope ends at the
        // closing brace.
        const solmira::application::ModalDialogScope dialog;
        process(library.getFullPathName());
    }
    EXPECT_EQ(firstProgramName(), "Init Program");

    solmira::application::DataEditStatus::getInstance()->setModified();
    // With unsaved changes the processor asks one question, and cancel keeps the current library.
    dialogs.answer = solmira::application::FileCommandDialogs::Answer::cancel;
    process(library.getFullPathName());
    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_EQ(firstProgramName(), "Init Program");

    // Answering no discards the changes, so the library opens and the modified flag is cleared.
    dialogs.answer = solmira::application::FileCommandDialogs::Answer::no;
    process(library.getFullPathName());
    EXPECT_EQ(firstProgramName(), "Opened");
    EXPECT_FALSE(solmira::application::DataEditStatus::getInstance()->isModified());

    // A missing file is reported once and leaves the library opened before.
    process(folder.getFolder().getChildFile("missing.smralib").getFullPathName());
    EXPECT_EQ(dialogs.errors.size(), 1u) << "a file that cannot be read is reported";
    EXPECT_EQ(firstProgramName(), "Opened");
}
} // namespace
