/*
 * Checks how a collection database file is opened. A new one is created together with its folder;
 * a file that cannot serve yields an error code and can be set aside; and two connections can
 * write at once. addLibrary records every program slot of a library as a sighting from a single
 * library source and adds them in one CollectionWriter call. makeCollection builds a 500-sound
 * collection and closes it when the database goes out of scope, so later opens start from a file
 * on disk.
 */
#include "collection/CollectionDatabase.h"
#include "collection/CollectionCheck.h"
#include "collection/CollectionWriter.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

namespace
{
using solmira::collection::CollectionDatabase;
using solmira::collection::CollectionError;
using solmira::collection::CollectionWriter;
using solmira::collection::SourceKind;

CollectionWriter::Result addLibrary(CollectionDatabase& database, const solmira::data::LibraryData& library,
                                    const juce::String& path)
{
    std::vector<CollectionWriter::Sighting> sightings;
    for (int slot = 0; slot < solmira::data::LibraryData::programCount; ++slot)
        sightings.push_back({slot, &library.program(slot)});
    // The third field is the content hash, the same fixed value for every call here.
    return CollectionWriter(database).add({SourceKind::library, path, 7}, sightings);
}

class CollectionDatabaseTest : public testing::Test
{
protected:
    // The data subfolder does not exist at first; opening must create it.
    juce::File file() const { return folder.getFolder().getChildFile("data/collection.sqlite"); }

    /** A collection of 500 sounds, closed. */
    void makeCollection() const
    {
        CollectionDatabase database(file());
        ASSERT_EQ(addLibrary(database, solmira::test::soundLibrary(1), "/a.smralib").newSounds, 500);
    }

    solmira::test::TemporaryFolder folder;
};

TEST_F(CollectionDatabaseTest, ANewCollectionIsMadeWithItsFolderAndOpensAgainUpToDate)
{
    makeCollection();
    CollectionDatabase again(file());
    EXPECT_EQ(again.getError(), CollectionError::noError);
    // An empty report from checkCollection means the reopened file passed every check.
    EXPECT_TRUE(solmira::collection::checkCollection(again).isEmpty());
}

// Whatever lies at the collection's place, opening gives a code and never a crash; a code that
// offers a new collection keeps the old file beside it.
TEST_F(CollectionDatabaseTest, AFileThatCannotServeGivesItsCodeAndCanBeSetAside)
{
    const struct
    {
        const char* name;
        std::function<void(const juce::File&)> spoil;
        CollectionError expected;
    } cases[] = {
        {"text", [](const juce::File& f) { f.replaceWithText(juce::String::repeatedString("not a database ", 400)); },
         CollectionError::notADatabase},
        {"newer schema",
         [](const juce::File& f)
         {
             sqlite3* connection = nullptr;
             sqlite3_open(f.getFullPathName().toRawUTF8(), &connection);
             // A user_version above any schema this code writes makes the next open report
             // newerSchema.
             sqlite3_exec(connection, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
             sqlite3_close(connection);
         },
         CollectionError::newerSchema},
        {"damaged schema page",
         [](const juce::File& f)
         {
             juce::MemoryBlock bytes;
             f.loadFileAsData(bytes);
             // Page 1 holds the schema table after the 100-byte header.
             for (std::size_t i = 100; i < 4096 && i < bytes.getSize(); ++i)
                 bytes[i] = static_cast<char>(0xa5);
             f.replaceWithData(bytes.getData(), bytes.getSize());
         },
         CollectionError::damaged},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        makeCollection();
        {
            // Everything in the main file, no journal beside it.
            CollectionDatabase database(file());
            // A truncating checkpoint moves every write-ahead frame into the main file. Otherwise,
            // frames left in the log could be laid over the bytes the spoil function changes.
            sqlite3_exec(database.getConnection(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        }
        c.spoil(file());
        {
            CollectionDatabase spoilt(file());
            EXPECT_EQ(spoilt.getError(), c.expected);
            // Each of the three codes offers a new collection to the user.
            EXPECT_TRUE(solmira::collection::offersNewCollection(spoilt.getError()));
        }
        // setAside moves the file away and returns its new place, so a fresh file can be made at
        // the old path.
        const auto aside = CollectionDatabase::setAside(file());
        EXPECT_TRUE(aside.existsAsFile());
        EXPECT_FALSE(file().exists());
        CollectionDatabase fresh(file());
        EXPECT_EQ(fresh.getError(), CollectionError::noError);
        aside.deleteFile();
        // Removing the data folder lets the next case's makeCollection start from nothing.
        fresh.getFile().getParentDirectory().deleteRecursively();
    }
}

// Two connections, as the librarian and the tool hold them, make the collection and add to it at
// the same time: the busy time-out lets each wait for the other, and both succeed.
TEST_F(CollectionDatabaseTest, TwoWritersAtOnceBothSucceed)
{
    std::vector<CollectionWriter::Result> results(2);
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w)
        writers.emplace_back(
            [&, w]
            {
                CollectionDatabase database(file());
                if (database.getError() != CollectionError::noError)
                {
                    results[static_cast<std::size_t>(w)].error = database.getError();
                    return;
                }
                // Different libraries for the two threads, so each writer's sounds are new to the
                // collection.
                const auto library = solmira::test::soundLibrary(10 + w);
                for (int f = 0; f < 5; ++f)
                {
                    const auto result =
                        addLibrary(database, library, "/w" + juce::String(w) + "/" + juce::String(f) + ".smralib");
                    // Keeps the first file's result, or a later one that failed. Trace: f=0 is
                    // always stored; f=1 to 4 overwrite it only on error, so the check of 500 new
                    // sounds applies to the first file.
                    if (result.error != CollectionError::noError || f == 0)
                        results[static_cast<std::size_t>(w)] = result;
                }
            });
    for (auto& writer : writers)
        writer.join();
    for (const auto& result : results)
    {
        EXPECT_EQ(result.error, CollectionError::noError);
        EXPECT_EQ(result.newSounds, 500);
    }
}
} // namespace
