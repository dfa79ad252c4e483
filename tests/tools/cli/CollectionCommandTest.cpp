/*
 * Drives the tool's collection subcommands in this process through runCli, against a database that
 * a scoped SOLMIRA_COLLECTION variable points at inside a temporary folder. writeFiles lays out
 * two libraries with the same sounds, a program file and a broken file under "in". The first test
 * adds them, then searches, shows, tags, marks, exports and checks the collection. The second
 * gives the tool a text file as its database and expects a refusal until --new sets the file
 * aside.
 */
#include "CliRun.h"
#include "ExitCode.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/SingleItemFileWriter.h"
#include "localisation/LocalisationTable.h"
#include "support/Desktop.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

namespace
{
using namespace solmira::cli;
using solmira::test::runCli;

class CollectionCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare printed messages word for word, so the English table is loaded before
        // each one.
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
    }

    juce::File file(const juce::String& name) const { return folder.getFolder().getChildFile(name); }

    /** The sounds of seed 1 twice (the second time renamed, in a subfolder), one of them alone in
        a program file, and a file that is no library. */
    void writeFiles() const
    {
        // The same library is written twice, unchanged and then with every program renamed, so
        // both files hold one set of 500 sounds under different names.
        auto library = solmira::test::soundLibrary(1);
        file("in/deeper").createDirectory();
        ASSERT_EQ(solmira::file::LibraryFileWriter(library).write(file("in/first.smralib")),
                  solmira::file::WriteError::noError);
        for (int slot = 0; slot < solmira::data::LibraryData::programCount; ++slot)
            library.program(slot).setName("Renamed " + juce::String(slot));
        ASSERT_EQ(solmira::file::LibraryFileWriter(library).write(file("in/deeper/second.smralib")),
                  solmira::file::WriteError::noError);
        library.program(7).information.programmer = "Ada";
        ASSERT_EQ(solmira::file::ProgramFileWriter(library.program(7)).write(file("in/one.smraprog")),
                  solmira::file::WriteError::noError);
        // Plain text where a zip is expected, so add must skip this file and report a file error.
        file("in/broken.smralib").replaceWithText("no zip at all");
    }

    /** The ids a search prints with --json. */
    static std::vector<juce::int64> idsOf(const juce::StringArray& words)
    {
        const auto outcome = runCli(words);
        std::vector<juce::int64> ids;
        // Output that is not a JSON array gives an empty list, so a failed search compares unequal
        // to any expected ids.
        const auto parsed = juce::JSON::parse(juce::String(outcome.out));
        if (const auto* found = parsed.getArray())
            for (const auto& sound : *found)
                ids.push_back(static_cast<juce::int64>(sound["id"]));
        return ids;
    }

    solmira::test::TemporaryFolder folder;
    // Built after folder because it is declared after it, and file() needs folder.
    const solmira::test::ScopedVariable collection{"SOLMIRA_COLLECTION", file("collection.sqlite").getFullPathName()};
};

TEST_F(CollectionCommandTest, AddSearchMarkExportAndCheck)
{
    writeFiles();
    const auto in = file("in").getFullPathName();
    auto outcome = runCli({"collection", "add", in});
    EXPECT_EQ(outcome.exitCode, exitFileError) << "a file was skipped";
    EXPECT_NE(outcome.err.find("broken.smralib: skipped"), std::string::npos) << outcome.err;
    // Three files add 500 sounds: 500 sources from each library plus 1 from the program file make
    // 1001. broken.smralib is the one skipped.
    EXPECT_EQ(outcome.out, "3 files added (500 new sounds, 1001 sources), 0 already in the collection, 1 skipped\n");
    // A second add of a known file changes nothing and still succeeds.
    outcome = runCli({"collection", "add", file("in/first.smralib").getFullPathName()});
    EXPECT_EQ(outcome.exitCode, exitSuccess);
    EXPECT_EQ(outcome.out, "0 files added (0 new sounds, 0 sources), 1 already in the collection, 0 skipped\n");

    // Words match any name the sound was seen with, and the names of its files.
    const auto seventh = idsOf({"collection", "search", "one.smraprog", "RENAMED", "s1", "--json"});
    // Each word narrows the search, and "RENAMED" matching "Renamed" shows case is ignored. Only
    // program 7's sound is also in one.smraprog.
    ASSERT_EQ(seventh.size(), 1u);
    // All 500 sounds come from second.smralib, so the limit is raised to let every one through.
    EXPECT_EQ(idsOf({"collection", "search", "second.smralib", "--json", "--limit", "1000"}).size(), 500u);
    const auto id = juce::String(seventh.front());
    outcome = runCli({"collection", "show", id});
    // The folder's files go in path order: deeper/second.smralib first.
    EXPECT_NE(outcome.out.find("sound " + id.toStdString() + ": Renamed 7"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("\n  S1 7 (POLY SYNTH)\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("program  " + file("in/one.smraprog").getFullPathName().toStdString()),
              std::string::npos)
        << outcome.out;

    EXPECT_EQ(runCli({"collection", "tag", id, "Glassy", "night"}).exitCode, exitSuccess);
    // The tag was added as "Glassy" and is found as "glassy".
    EXPECT_EQ(idsOf({"collection", "search", "--tag", "glassy", "--json"}), seventh);
    EXPECT_EQ(idsOf({"collection", "search", "night", "--json"}), seventh) << "tags are words too";
    EXPECT_EQ(runCli({"collection", "untag", id, "night"}).exitCode, exitSuccess);
    EXPECT_TRUE(idsOf({"collection", "search", "night", "--json"}).empty());
    EXPECT_EQ(runCli({"collection", "mark", id, "hidden"}).exitCode, exitSuccess);
    EXPECT_TRUE(idsOf({"collection", "search", "glassy", "--json"}).empty()) << "hidden unless asked for";
    EXPECT_EQ(idsOf({"collection", "search", "glassy", "--hidden", "--json"}), seventh);
    // "sometimes" is no mark, so this is a usage error. Showing an unknown id is a file error.
    EXPECT_EQ(runCli({"collection", "mark", id, "sometimes"}).exitCode, exitUsage);
    EXPECT_EQ(runCli({"collection", "show", "999999"}).exitCode, exitFileError);

    outcome = runCli({"collection", "export", "renamed", "49", "-o", file("ones.smralib").getFullPathName()});
    EXPECT_EQ(outcome.exitCode, exitSuccess) << outcome.err;
    auto library = std::make_unique<solmira::data::LibraryData>();
    ASSERT_EQ(solmira::file::LibraryFileReader(*library).read(file("ones.smralib")), solmira::file::ReadError::noError);
    // 49, 149, 249, 349, 449 and 490 to 499, named as first seen and in name order.
    EXPECT_EQ(outcome.out.substr(0, 19), "15 sounds written t");
    EXPECT_EQ(library->program(0).getName().trimEnd(), "Renamed 149");
    EXPECT_EQ(library->program(14).getName().trimEnd(), "Renamed 499");
    EXPECT_EQ(library->program(15).getName().trimEnd(), "Init Program");
    // "s1" matches many sounds, which a program file cannot hold.
    EXPECT_EQ(runCli({"collection", "export", "s1", "-o", file("one.smraprog").getFullPathName()}).exitCode, exitUsage)
        << "a program file takes one sound";

    outcome = runCli({"collection", "check"});
    EXPECT_EQ(outcome.exitCode, exitSuccess);
    EXPECT_EQ(outcome.out, "ok\n");
}

TEST_F(CollectionCommandTest, ACollectionThatIsNoDatabaseIsKeptAndReplacedOnlyWithNew)
{
    // The text is 6000 bytes, so the file exists but is no database.
    file("collection.sqlite").replaceWithText(juce::String::repeatedString("notes ", 1000));
    auto outcome = runCli({"collection", "stats"});
    EXPECT_EQ(outcome.exitCode, exitFileError);
    EXPECT_NE(outcome.err.find("is not a database. (collection error 2)"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("--new"), std::string::npos);

    outcome = runCli({"collection", "stats", "--new"});
    EXPECT_EQ(outcome.exitCode, exitSuccess) << outcome.err;
    EXPECT_NE(outcome.out.find("sounds      0"), std::string::npos) << outcome.out;
    // --new keeps the old file as collection.sqlite.old-* and starts an empty collection in its
    // place.
    const auto kept = folder.getFolder().findChildFiles(juce::File::findFiles, false, "collection.sqlite.old-*");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].loadFileAsString().startsWith("notes"));
}
} // namespace
