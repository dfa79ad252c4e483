/*
 * Writes 16 libraries of distinct sounds, then runs eight rounds. Each round starts the tool
 * adding the folder to a fresh database and ends it after a random 0 to 899 ms. The database must
 * then open, pass checkCollection, and hold exactly 500 sources for each file row and 500 sounds
 * for each file. The clock seed is traced so that a failing round can be replayed.
 */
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
    // Gives the first column of the first row, or -1 when the query yields no row, so a failed
    // count never matches.
    return count.step() ? count.integer(0) : -1;
}

// solmira-cli adding a folder is killed at random moments: each time the collection passes its
// check and holds every file whole (all its 500 sounds and sources) or not at all.
TEST(CollectionKillTest, AnAddKilledAnywhereLeavesEveryFileWholeOrAbsent)
{
    constexpr int libraries = 16;
    solmira::test::TemporaryFolder folder;
    const auto files = folder.getFolder().getChildFile("libraries");
    files.createDirectory();
    for (int seed = 0; seed < libraries; ++seed)
        ASSERT_EQ(solmira::file::LibraryFileWriter(solmira::test::soundLibrary(seed))
                      .write(files.getChildFile("l" + juce::String(seed).paddedLeft('0', 2) + ".smralib")),
                  solmira::file::WriteError::noError);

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
        // Counts the files whose number of sources is not 500. Any such file would be a partly
        // written file.
        EXPECT_EQ(countOf(database, "SELECT count(*) FROM files WHERE (SELECT count(*) FROM sources "
                                    "WHERE sources.file_id = files.id) != 500"),
                  0);
        // The seeds are distinct, so each committed file adds 500 new sounds and 500 sources.
        // Three files, for example, give 1500 of each.
        EXPECT_EQ(countOf(database, "SELECT count(*) FROM sources"), whole * 500);
        EXPECT_EQ(countOf(database, "SELECT count(*) FROM sounds"), whole * 500);
    }
}
} // namespace
