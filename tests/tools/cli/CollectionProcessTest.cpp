#include "collection/CollectionCheck.h"
#include "collection/CollectionDatabase.h"
#include "collection/SqliteStatement.h"
#include "file/container/LibraryFileWriter.h"
#include "support/ChildProcess.h"
#include "support/Desktop.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

namespace
{
using solmira::collection::CollectionDatabase;
using solmira::collection::SqliteStatement;

std::int64_t countOf(CollectionDatabase& database, const char* sql)
{
    SqliteStatement count(database.getConnection(), sql);
    return count.step() ? count.integer(0) : -1;
}

/** count libraries of distinct sounds (seeds from firstSeed) in folder. */
void writeLibraries(const juce::File& folder, int firstSeed, int count)
{
    folder.createDirectory();
    for (int seed = firstSeed; seed < firstSeed + count; ++seed)
        ASSERT_EQ(solmira::file::LibraryFileWriter(solmira::test::soundLibrary(seed))
                      .write(folder.getChildFile("l" + juce::String(seed).paddedLeft('0', 2) + ".smralib")),
                  solmira::file::WriteError::noError);
}

// solmira-cli adding a folder is killed at random moments: each time the collection passes its
// check and holds every file whole (all its 500 sounds and sources) or not at all.
TEST(CollectionProcessTest, AnAddKilledAnywhereLeavesEveryFileWholeOrAbsent)
{
    constexpr int libraries = 16;
    solmira::test::TemporaryFolder folder;
    const auto files = folder.getFolder().getChildFile("libraries");
    writeLibraries(files, 0, libraries);

    const auto seed = juce::Time::currentTimeMillis();
    juce::Random random(seed);
    SCOPED_TRACE("random seed " + juce::String(seed));
    for (int round = 0; round < 8; ++round)
    {
        const auto databaseFile = folder.getFolder().getChildFile("collection-" + juce::String(round) + ".sqlite");
        const solmira::test::ScopedVariable collection("SOLMIRA_COLLECTION", databaseFile.getFullPathName());
        const auto killAfterMs = random.nextInt(900);
        {
            solmira::test::ChildProcess cli(SOLMIRA_CLI_PATH,
                                            {"collection", "add", files.getFullPathName().toStdString()});
            cli.waitForExit(killAfterMs);
        } // killed here if still running
        SCOPED_TRACE("killed after " + juce::String(killAfterMs) + " ms");

        CollectionDatabase database(databaseFile);
        if (database.getError() != solmira::collection::CollectionError::noError)
        {
            // Killed before the schema's transaction committed: nothing was written.
            FAIL() << "the collection cannot be opened: " << static_cast<int>(database.getError());
        }
        EXPECT_TRUE(solmira::collection::checkCollection(database).isEmpty());
        const auto whole = countOf(database, "SELECT count(*) FROM files");
        EXPECT_EQ(countOf(database, "SELECT count(*) FROM files WHERE (SELECT count(*) FROM sources "
                                    "WHERE sources.file_id = files.id) != 500"),
                  0);
        EXPECT_EQ(countOf(database, "SELECT count(*) FROM sources"), whole * 500);
        EXPECT_EQ(countOf(database, "SELECT count(*) FROM sounds"), whole * 500);
    }
}

// Two programs adding to one collection at the same time, as the librarian and a nightly job may:
// each waits for the other's transactions, and both succeed.
TEST(CollectionProcessTest, TwoProcessesAddingAtOnceBothSucceed)
{
    solmira::test::TemporaryFolder folder;
    writeLibraries(folder.getFolder().getChildFile("a"), 0, 8);
    writeLibraries(folder.getFolder().getChildFile("b"), 8, 8);
    const auto databaseFile = folder.getFolder().getChildFile("collection.sqlite");
    const solmira::test::ScopedVariable collection("SOLMIRA_COLLECTION", databaseFile.getFullPathName());
    solmira::test::ChildProcess first(
        SOLMIRA_CLI_PATH, {"collection", "add", folder.getFolder().getChildFile("a").getFullPathName().toStdString()});
    solmira::test::ChildProcess second(
        SOLMIRA_CLI_PATH, {"collection", "add", folder.getFolder().getChildFile("b").getFullPathName().toStdString()});
    EXPECT_EQ(first.waitForExit(60000), 0) << first.getOutput();
    EXPECT_EQ(second.waitForExit(60000), 0) << second.getOutput();
    CollectionDatabase database(databaseFile);
    EXPECT_EQ(countOf(database, "SELECT count(*) FROM sounds"), 16 * 500);
}
} // namespace
