/*
 * Tests the command-line tool end to end: each test builds its input files in a private temporary
 * folder, mostly libraries written through LibraryFileWriter, runs the tool through runCli with a
 * word list, and checks the exit code, the standard output and standard error text, and the files
 * left behind, read back through LibraryFileReader. The fixture loads the English table before
 * every test, so messages compare as fixed strings. writeLibrary gives each test the same known
 * library, whose changed entries the assertions look for by their one-based numbers. Table-driven
 * cases run under SCOPED_TRACE, so a failure names the command line that caused it.
 */
#include "CliRun.h"
#include "ExitCode.h"
#include "base/ProductVersion.h"
#include "data/library/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/TonewrightFileHeaderReaderWriter.h"
#include "file/container/TonewrightLibraryLayout.h"
#include "localisation/LocalisationTable.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using namespace solmira::cli;
using solmira::data::LibraryData;

using solmira::test::runCli;

// Writes one container header with a tag, a byte size and an entry count; earlierLibraryBytes
// nests these, and each outer header's size is the byte count of everything written inside it,
// headers included.
void writeHeader(juce::MemoryOutputStream& out, const char* tag, std::size_t size, int count)
{
    // The size and count are narrowed to 32 bits below, so callers must keep them under that
    // range.
    solmira::file::TonewrightFileHeaderReaderWriter header;
    header.header.tag = tag;
    header.header.size = static_cast<juce::uint32>(size);
    header.header.count = static_cast<juce::uint32>(count);
    header.write(out);
}

// An earlier editor's library whose program i is named "Old i".
juce::MemoryBlock earlierLibraryBytes()
{
    using Layout = solmira::file::TonewrightLibraryLayout;
    // One header and one payload per program: the payload is entryPayloadSize zeroed bytes with
    // the record copied in at recordOffset, so every byte outside the record stays zero.
    juce::MemoryOutputStream entries;
    for (int i = 0; i < Layout::programCount; ++i)
    {
        solmira::data::ProgramData program;
        program.setName("Old " + juce::String(i));
        juce::MemoryBlock payload(Layout::entryPayloadSize, true);
        payload.copyFrom(program.getRecord().data(), Layout::recordOffset, Layout::recordSize);
        writeHeader(entries, "40718PrgD", payload.getSize(), 1);
        entries.write(payload.getData(), payload.getSize());
    }
    // Blocks go in the order live sets, programs, tunings; the live set and tuning blocks carry a
    // size and count of 0, so only the programs hold data.
    juce::MemoryOutputStream blocks;
    writeHeader(blocks, "40718LvsS", 0, 0);
    writeHeader(blocks, "40718PrgS", entries.getDataSize(), Layout::programCount);
    blocks.write(entries.getData(), entries.getDataSize());
    writeHeader(blocks, "40718TunS", 0, 0);
    // The outermost header's size is the whole block stream, so it must be written after every
    // block is complete.
    juce::MemoryOutputStream file;
    writeHeader(file, "40718AllD", blocks.getDataSize(), Layout::blockCount);
    file.write(blocks.getData(), blocks.getDataSize());
    return file.getMemoryBlock();
}

// Resolves a path under the folder named by the SOLMIRA_TEST_FIXTURES macro; the file is not
// checked to exist, so a missing fixture surfaces as the tool's own error.
juce::String fixture(const char* relativePath)
{
    return juce::File(SOLMIRA_TEST_FIXTURES).getChildFile(relativePath).getFullPathName();
}

class CliApplicationTest : public testing::Test
{
protected:
    // The English table makes help texts fixed strings; the read error test still looks its texts
    // up, so it follows whatever this table holds.
    void SetUp() override
    {
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
    }

    // A library whose program 7 and tunings 2 differ from the initial ones, saved in the folder.
    juce::File writeLibrary(const juce::String& name) const
    {
        // Index 6 is program 7 in the tool's one-based numbering; the tests below expect exactly
        // these changes and nothing else.
        auto library = std::make_unique<LibraryData>();
        library->program(6).setName("Glass Keys");
        library->program(6).information.programmer = "Ada";
        // The info test expects this program's microtuning column to read "User Scale 2".
        library->program(6).setTuningValue(129);
        // Live set A's first entry points at index 6, which info prints as program 7.
        library->liveSets().setEntry(0, 0, 6);
        // Note 60 of scale 2; the info test expects it to show key "C 4", note "C#4" and 25 cents.
        library->tuneScale(1).setEntry(60, 61, 4096);
        library->tuneOct(1).setEntry(4, 3, 8000);
        const auto file = folder.getFolder().getChildFile(name);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and
        // only work in functions returning void.
        EXPECT_EQ(solmira::file::LibraryFileWriter(*library).write(file), solmira::file::WriteError::noError);
        return file;
    }

    // A failed read still returns the library, so the caller's later comparisons fail as well and
    // show what differs.
    std::unique_ptr<LibraryData> readLibrary(const juce::File& file) const
    {
        auto library = std::make_unique<LibraryData>();
        EXPECT_EQ(solmira::file::LibraryFileReader(*library).read(file), solmira::file::ReadError::noError);
        return library;
    }

    juce::String path(const char* name) const { return folder.getFolder().getChildFile(name).getFullPathName(); }

    // Each test gets a fresh folder, deleted with its contents when the fixture is destroyed.
    solmira::test::TemporaryFolder folder;
};

// Every case must exit with the usage code, name its reason somewhere on standard error and print
// nothing on standard output.
TEST_F(CliApplicationTest, BadUsageExitsWithTheUsageCodeAndSaysWhyOnStandardError)
{
    const auto library = writeLibrary("lib.smralib").getFullPathName();
    const struct
    {
        juce::StringArray words;
        const char* reason;
    } cases[] = {
        {{}, "usage: solmira-cli"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"info", library, "--colour"}, "unknown option --colour"},
        {{"extract", library, "program", "3", "-o"}, "-o needs a value"},
        {{"info"}, "info needs one FILE"},
        {{"extract", library, "program", "0", "-o", path("x")}, "from 1 to 500"},
        {{"extract", library, "program", "501", "-o", path("x")}, "from 1 to 500"},
        {{"extract", library, "program", "1-3", "-o", path("x")}, "expected one program"},
        {{"extract", library, "scale", "7", "-o", path("x")}, "from 1 to 6"},
        {{"extract", library, "patch", "1", "-o", path("x")}, "expected program, scale or octave"},
        {{"scala", "export", library, "program", "1", "-o", path("x")}, "expected scale or octave"},
        {{"scala", "mangle", library}, "scala needs export or import"},
        {{"convert", library}, "convert needs"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.words.joinIntoString(" "));
        const auto outcome = runCli(c.words);
        EXPECT_EQ(outcome.exitCode, exitUsage);
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    // Proves that none of the refused extract commands wrote x with the program extension added.
    EXPECT_FALSE(folder.getFolder().getChildFile("x.smraprog").exists());
}

// Help on each level and the version all succeed, print to standard output only, and leave
// standard error empty.
TEST_F(CliApplicationTest, HelpOnEveryLevelAndVersionGoToStandardOutput)
{
    const struct
    {
        juce::StringArray words;
        std::string expected;
    } cases[] = {
        {{"--help"},
         "Exit codes: 0 success, 2 bad usage, 3 file error, 4 instrument not reached, transfer failed or stopped by "
         "Ctrl+C."},
        {{"-h"}, "Commands:"},
        {{"info", "--help"}, "usage: solmira-cli info FILE [--json]"},
        {{"scala", "--help"}, "solmira-cli scala import LIBRARY"},
        {{"extract", "-h"}, "N is one-based"},
        {{"--version"}, "solmira-cli " + std::string(solmira::base::getProductVersion()) + "\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.words.joinIntoString(" "));
        const auto outcome = runCli(c.words);
        EXPECT_EQ(outcome.exitCode, exitSuccess);
        EXPECT_NE(outcome.out.find(c.expected), std::string::npos) << outcome.out;
        EXPECT_EQ(outcome.err, "");
    }
}

// Numbers in the JSON are one-based: index 6 appears as 7 and index 499 as 500.
TEST_F(CliApplicationTest, InfoJsonOfALibraryListsItsProgramsLiveSetsAndTuningsOneBased)
{
    const auto outcome = runCli({"info", writeLibrary("lib.smralib").getFullPathName(), "--json"});
    ASSERT_EQ(outcome.exitCode, exitSuccess) << outcome.err;

    juce::var json;
    ASSERT_TRUE(juce::JSON::parse(juce::String::fromUTF8(outcome.out.c_str()), json).wasOk());
    const auto* programs = json["programs"].getArray();
    ASSERT_NE(programs, nullptr);
    ASSERT_EQ(programs->size(), LibraryData::programCount);
    const auto& seventh = programs->getReference(6);
    EXPECT_EQ(int(seventh["number"]), 7);
    // The name is stored twelve characters wide, so the ten-character name comes back with two
    // trailing spaces.
    EXPECT_EQ(seventh["name"].toString(), "Glass Keys  ");
    EXPECT_EQ(seventh["microtuning"].toString(), "User Scale 2");
    EXPECT_EQ(int(programs->getReference(499)["number"]), 500);
    for (const auto* column : {"category", "like", "timbre", "vco1", "vco2", "multi"})
        EXPECT_TRUE(seventh.hasProperty(column)) << column;

    const auto& liveSetA = json["liveSets"][0];
    EXPECT_EQ(liveSetA["liveSet"].toString(), "A");
    EXPECT_EQ(int(liveSetA["programs"][0]), 7);
    // The second entry keeps its initial value and must come out as no program, which parses to a
    // void var.
    EXPECT_TRUE(liveSetA["programs"][1].isVoid());

    // The same count of scale tunings as the library holds; every octave tuning lists 12 notes.
    ASSERT_EQ(json["scaleTunings"].size(), LibraryData::tuneScaleCount);
    const auto& changedNote = json["scaleTunings"][1]["notes"][60];
    EXPECT_EQ(changedNote["key"].toString(), "C 4");
    EXPECT_EQ(changedNote["note"].toString(), "C#4");
    EXPECT_EQ(int(changedNote["cent"]), 25);
    EXPECT_EQ(json["octaveTunings"][1]["notes"].size(), 12);
}

TEST_F(CliApplicationTest, InfoShowsLiveSetEntriesThatPointToNoProgramAsEmpty)
{
    auto library = std::make_unique<LibraryData>();
    // One value per entry of live set B: only stored values 0 to 499 name a program, shown plus
    // one, so 499 prints as 500 and 0 as 1; 500 and above and -1 print as empty.
    const int values[] = {499, 500, 501, 1000, 65535, std::numeric_limits<int>::max(), -1, 0};
    for (int index = 0; index < solmira::data::LiveSetData::entriesPerLiveSet; ++index)
        library->liveSets().setEntry(1, index, values[index]);
    const auto file = folder.getFolder().getChildFile("sets.smralib");
    ASSERT_EQ(solmira::file::LibraryFileWriter(*library).write(file), solmira::file::WriteError::noError);

    const auto json = runCli({"info", file.getFullPathName(), "--json"});
    ASSERT_EQ(json.exitCode, exitSuccess) << json.err;
    juce::var parsed;
    ASSERT_TRUE(juce::JSON::parse(juce::String::fromUTF8(json.out.c_str()), parsed).wasOk());
    const auto& entries = parsed["liveSets"][1]["programs"];
    ASSERT_EQ(entries.size(), 8);
    EXPECT_EQ(int(entries[0]), 500);
    for (int index = 1; index < 7; ++index)
        EXPECT_TRUE(entries[index].isVoid()) << index << ": " << entries[index].toString();
    EXPECT_EQ(int(entries[7]), 1);

    const auto text = runCli({"info", file.getFullPathName()});
    ASSERT_EQ(text.exitCode, exitSuccess) << text.err;
    // The text form prints each empty entry as "---", in entry order.
    EXPECT_NE(text.out.find("\n  - liveSet: B\n    programs: 500 --- --- --- --- --- --- 1\n"), std::string::npos)
        << text.out.substr(text.out.find("liveSet: B"), 200);
    // Each list has one heading.
    for (const auto* heading : {"\nliveSets:\n", "\nscaleTunings:\n", "\noctaveTunings:\n"})
    {
        // A second search starting after the first hit must find nothing, so the heading appears
        // exactly once.
        const auto first = text.out.find(heading);
        EXPECT_NE(first, std::string::npos) << heading;
        EXPECT_EQ(text.out.find(heading, first + 1), std::string::npos) << heading;
    }
}

// True when every backslash of text starts one of the escapes JSON has.
bool hasOnlyJsonEscapes(const std::string& text)
{
    // On a backslash, i is advanced past the escaped character, so an escaped backslash is
    // consumed as a pair and not read again; a backslash at the very end fails.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\\' &&
            (i + 1 == text.size() || std::string("\"\\/bfnrtu").find(text[++i]) == std::string::npos))
            return false;
    return true;
}

TEST_F(CliApplicationTest, InfoJsonEscapesEveryControlByteOfAProgramName)
{
    // Bytes 0x01 to 0x1F, a quote and a backslash, twelve to a name.
    juce::String characters;
    // Characters 1 to 31 plus a quote and a backslash make 33, so the names in slots 0, 1 and 2
    // hold 12, 12 and 9 of them.
    for (juce::juce_wchar c = 1; c < 0x20; ++c)
        characters += juce::String::charToString(c);
    characters += "\"\\";
    auto library = std::make_unique<LibraryData>();
    juce::StringArray names;
    for (int start = 0, slot = 0; start < characters.length(); start += 12, ++slot)
    {
        library->program(slot).setName(characters.substring(start, start + 12));
        // The expected names are read back through getName, so padding or changes made by setName
        // are part of the comparison.
        names.add(library->program(slot).getName());
    }
    const auto file = folder.getFolder().getChildFile("names.smralib");
    ASSERT_EQ(solmira::file::LibraryFileWriter(*library).write(file), solmira::file::WriteError::noError);

    const auto outcome = runCli({"info", file.getFullPathName(), "--json"});
    ASSERT_EQ(outcome.exitCode, exitSuccess) << outcome.err;
    // Checks the raw output before parsing, since a lenient parser could accept escapes that JSON
    // does not allow.
    EXPECT_TRUE(hasOnlyJsonEscapes(outcome.out)) << outcome.out.substr(0, 600);
    juce::var json;
    ASSERT_TRUE(juce::JSON::parse(juce::String::fromUTF8(outcome.out.c_str()), json).wasOk());
    for (int slot = 0; slot < names.size(); ++slot)
        EXPECT_EQ(json["programs"][slot]["name"].toString(), names[slot]) << slot;
}

TEST_F(CliApplicationTest, InfoTextShowsTheProgramListAsATable)
{
    const auto outcome = runCli({"info", writeLibrary("lib.smralib").getFullPathName()});
    ASSERT_EQ(outcome.exitCode, exitSuccess) << outcome.err;
    // The table has a header row; program 7's row carries its changed name and program 500 keeps
    // the initial name.
    EXPECT_NE(outcome.out.find("number  name"), std::string::npos);
    EXPECT_NE(outcome.out.find("\n  7       Glass Keys"), std::string::npos) << outcome.out.substr(0, 2000);
    EXPECT_NE(outcome.out.find("\n  500     Init Program"), std::string::npos);
}

TEST_F(CliApplicationTest, FilesThatCannotBeReadGiveTheFileErrorCodeAndTheLocalisedReason)
{
    // Each fixture fails at a different stage: not a ZIP, a wrong XML root, a wrong file type, or
    // a missing record or block.
    const struct
    {
        juce::String file;
        solmira::file::ReadError code;
    } cases[] = {
        {fixture("bad/not-a-zip.smralib"), solmira::file::ReadError::failedToUncompressZipFile},
        {fixture("bad/container/16-wrong-root.smralib"), solmira::file::ReadError::invalidXmlDocument},
        {fixture("good/scala/major.scl"), solmira::file::ReadError::invalidType},
        {fixture("bad/container/18-program-record-missing.smraprog"), solmira::file::ReadError::programDataMissing},
        // The tables hold no text for this code: the code alone is printed.
        {fixture("bad/container/17-live-sets-missing.smralib"), solmira::file::ReadError::liveSetDataMissing},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const auto outcome = runCli({"info", c.file});
        EXPECT_EQ(outcome.exitCode, exitFileError);
        const auto text = solmira::localisation::getLocalisedString(solmira::file::getReadErrorStringId(c.code));
        const auto number = juce::String(static_cast<int>(c.code));
        // The expected line is "FILE: TEXT (read error N)", or "FILE: read error N" when the
        // localised text is empty, followed by a newline.
        const auto expected =
            c.file + ": " + (text.isEmpty() ? "read error " + number : text + " (read error " + number + ")");
        EXPECT_EQ(outcome.err, (expected + "\n").toStdString());
        EXPECT_EQ(outcome.out, "");
    }
}

// A UNIX domain socket in folder: it exists and is no folder, but open() refuses it even for root.
juce::File socketIn(const juce::File& folder)
{
    // The path is copied into sun_path cut to its size, so it must fit for the bind below to
    // create the socket file.
    const auto file = folder.getChildFile("socket.smralib");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    file.getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
    const auto descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file on disk; closing the descriptor leaves that file in place
    // until the temporary folder is deleted.
    EXPECT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(descriptor);
    return file;
}

TEST_F(CliApplicationTest, AFileThatCannotBeOpenedIsReportedAsSuchInsteadOfAsAnUnsupportedFormat)
{
    const auto library = writeLibrary("lib.smralib").getFullPathName();
    const auto missing = path("missing.smralib");
    const auto socket = socketIn(folder.getFolder()).getFullPathName();
    // Each case names the file the message must report; in the insert case that is the missing
    // input, not the library.
    const struct
    {
        juce::StringArray words;
        juce::String file;
        const char* reason;
    } cases[] = {
        {{"info", missing}, missing, "file does not exist"},
        {{"info", folder.getFolder().getFullPathName()},
         folder.getFolder().getFullPathName(),
         "is a folder, not a file"},
        {{"info", socket}, socket, "cannot be read: No such device or address"},
        {{"insert", library, "program", "1", path("gone.smraprog")}, path("gone.smraprog"), "file does not exist"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.words.joinIntoString(" "));
        const auto outcome = runCli(c.words);
        EXPECT_EQ(outcome.exitCode, exitFileError);
        EXPECT_EQ(outcome.err, (c.file + ": " + c.reason + "\n").toStdString());
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(CliApplicationTest, ExtractedProgramsAndTuningsInsertIntoAnotherSlotUnchanged)
{
    const auto source = writeLibrary("source.smralib");
    const auto target = writeLibrary("target.smralib");
    const struct
    {
        const char* kind;
        const char* from;
        const char* to;
        const char* file;
    } cases[] = {
        {"program", "7", "500", "p.smraprog"}, {"scale", "2", "6", "s.smratuns"}, {"octave", "2", "1", "o.smratuno"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const auto extracted = runCli({"extract", source.getFullPathName(), c.kind, c.from, "-o", path(c.file)});
        ASSERT_EQ(extracted.exitCode, exitSuccess) << extracted.err;
        const auto inserted = runCli({"insert", target.getFullPathName(), c.kind, c.to, path(c.file)});
        ASSERT_EQ(inserted.exitCode, exitSuccess) << inserted.err;
    }

    const auto result = readLibrary(target);
    const auto original = readLibrary(source);
    EXPECT_EQ(result->program(499).getRecord(), original->program(6).getRecord());
    // The programmer text travels in the extracted program file along with the record.
    EXPECT_EQ(result->program(499).information.programmer, "Ada");
    EXPECT_EQ(result->tuneScale(5).getRecord(), original->tuneScale(1).getRecord());
    EXPECT_EQ(result->tuneOct(0).getRecord(), original->tuneOct(1).getRecord());
    // Program 7 of the target must still equal the source's, since both come from writeLibrary.
    EXPECT_EQ(result->program(6).getRecord(), original->program(6).getRecord());
}

TEST_F(CliApplicationTest, ConvertMakesALibraryOfAnEarlierEditorsFileAndRefusesOtherFiles)
{
    const auto earlier = folder.write("old.smrae_all", earlierLibraryBytes());
    // The tool adds the library extension to the output name given without one, which is why the
    // result is read from new.smralib.
    const auto converted = runCli({"convert", earlier.getFullPathName(), "-o", path("new")});
    ASSERT_EQ(converted.exitCode, exitSuccess) << converted.err;
    const auto library = readLibrary(folder.getFolder().getChildFile("new.smralib"));
    // Names are stored padded, so they are trimmed before being compared.
    EXPECT_EQ(library->program(0).getName().trimEnd(), "Old 0");
    EXPECT_EQ(library->program(499).getName().trimEnd(), "Old 499");

    // A current library is not an earlier editor's file: it is refused with the file error code
    // and no output is written.
    const auto refused = runCli({"convert", writeLibrary("lib.smralib").getFullPathName(), "-o", path("other")});
    EXPECT_EQ(refused.exitCode, exitFileError);
    EXPECT_FALSE(folder.getFolder().getChildFile("other.smralib").exists());
}

TEST_F(CliApplicationTest, AFailedInsertLeavesTheLibraryFileAsItWas)
{
    const auto target = writeLibrary("target.smralib");
    // The library's bytes before the insert; after the refused insert they must match byte for
    // byte.
    juce::MemoryBlock before;
    target.loadFileAsData(before);

    const auto outcome = runCli({"insert", target.getFullPathName(), "program", "1",
                                 fixture("bad/container/24-program-record-short.smraprog")});
    EXPECT_EQ(outcome.exitCode, exitFileError);
    juce::MemoryBlock after;
    target.loadFileAsData(after);
    EXPECT_EQ(before, after);
}

TEST_F(CliApplicationTest, ScalaExportThenImportGivesTheSameOctaveTuning)
{
    const auto library = writeLibrary("lib.smralib");
    // Octave tuning 2 is written as a Scala scale plus a keyboard mapping, and the mapping file
    // must exist.
    const auto exported = runCli(
        {"scala", "export", library.getFullPathName(), "octave", "2", "-o", path("oct.scl"), "--kbm", path("oct.kbm")});
    ASSERT_EQ(exported.exitCode, exitSuccess) << exported.err;
    EXPECT_TRUE(folder.getFolder().getChildFile("oct.kbm").existsAsFile());

    // Imports into octave 5 of a new library file, so the source library stays unchanged.
    const auto imported = runCli({"scala", "import", library.getFullPathName(), "octave", "5", path("oct.scl"), "--kbm",
                                  path("oct.kbm"), "-o", path("imported.smralib")});
    ASSERT_EQ(imported.exitCode, exitSuccess) << imported.err;

    const auto result = readLibrary(folder.getFolder().getChildFile("imported.smralib"));
    for (int note = 0; note < solmira::data::TuneOctData::numNotes; ++note)
    {
        SCOPED_TRACE(note);
        // Index 4 of the imported library is compared with its own index 1, the untouched octave
        // 2, by note and cent values rather than record bytes.
        EXPECT_EQ(result->tuneOct(4).noteOf(note), result->tuneOct(1).noteOf(note));
        EXPECT_EQ(result->tuneOct(4).centOf(note), result->tuneOct(1).centOf(note));
    }
}
} // namespace
