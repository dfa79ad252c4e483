/*
 * Checks CollectionWriter::add: which programs count as one sound, how a file is recognised again
 * by its path and content hash, and that a failed batch is rolled back. It also checks the
 * duplicate queries over a library and over the collection. The fixture opens a database in a
 * temporary folder and attaches one writer. add wraps programs as sightings numbered by their
 * index from a single library source; count reads the row count of a table. soundWith derives
 * programs that differ from a library sound in one record byte.
 */
#include "collection/CollectionWriter.h"
#include "collection/CollectionDuplicates.h"
#include "collection/CollectionSearch.h"
#include "collection/SoundFingerprint.h"
#include "collection/SqliteStatement.h"
#include "data/program/ProgramParameterTable.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{
using solmira::collection::CollectionDatabase;
using solmira::collection::CollectionError;
using solmira::collection::CollectionWriter;
using solmira::collection::SourceKind;
using solmira::data::ProgramData;

class CollectionWriterTest : public testing::Test
{
protected:
    CollectionWriter::Result add(const std::vector<ProgramData>& programs,
                                 const juce::String& path = "/music/a.smralib", std::optional<std::int64_t> hash = 1)
    {
        std::vector<CollectionWriter::Sighting> sightings;
        for (std::size_t i = 0; i < programs.size(); ++i)
            sightings.push_back({static_cast<int>(i), &programs[i]});
        return writer.add({SourceKind::library, path, hash}, sightings);
    }

    int count(const char* table)
    {
        solmira::collection::SqliteStatement rows(database.getConnection(),
                                                  (juce::String("SELECT count(*) FROM ") + table).toRawUTF8());
        // -1 when the query yields no row.
        return rows.step() ? static_cast<int>(rows.integer(0)) : -1;
    }

    solmira::test::TemporaryFolder folder;
    // Declared after folder and before writer, so each is built from an object that already
    // exists.
    CollectionDatabase database{folder.getFolder().getChildFile("collection.sqlite")};
    CollectionWriter writer{database};
};

/** A program of the library of sounds, with byte offset of its record set to value. */
ProgramData soundWith(int slot, std::size_t offset = 0, juce::uint8 value = 0)
{
    auto program = solmira::test::soundLibrary(0).program(slot);
    // Offset 0 means the program is left unchanged, so byte 0 itself cannot be set with this
    // helper.
    if (offset != 0)
    {
        auto record = program.getRecord();
        record[offset] = value;
        // Writes the edited copy of the record back into the program.
        program.copyRecord(record.data());
    }
    return program;
}

TEST_F(CollectionWriterTest, AnotherNameCategoryOrLikeMarkIsTheSameSoundAndAnyOtherByteAnotherOne)
{
    ASSERT_EQ(database.getError(), CollectionError::noError);
    auto renamed = soundWith(0, solmira::collection::SoundFingerprint::categoryOffset, 5);
    renamed.setName("Other Name");
    const auto liked = soundWith(0, solmira::data::ProgramRecordLayout::firstLikeOffset + 2, 1);
    // Flipping the lowest bit of byte 100 makes it differ from the original whatever its value.
    const auto otherSound = soundWith(0, 100, static_cast<juce::uint8>(soundWith(0).getRecord()[100] ^ 1));

    // Trace: the original, the renamed copy and the liked copy are one sound; otherSound is a
    // second; the default program is skipped. That gives 2 new sounds and 4 sources.
    const auto result = add({soundWith(0), renamed, liked, otherSound, ProgramData()});

    EXPECT_EQ(result.error, CollectionError::noError);
    EXPECT_EQ(result.newSounds, 2);
    EXPECT_EQ(result.sources, 4) << "the initial program of an empty slot is left out";
    EXPECT_EQ(count("sounds"), 2);
    solmira::collection::CollectionSearch search(database);
    // Sound 1 is the first one inserted, the unchanged original.
    const auto first = search.details(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->summary.name, "S0 0") << "named as first seen";
    EXPECT_EQ(first->summary.sourceCount, 3);
    EXPECT_EQ(first->names.size(), 2u) << "S0 0 in its category, Other Name in the sixth";
    // The second sighting of this sound came from slot 1, the renamed copy.
    EXPECT_EQ(first->sources[1].slot, 1);
}

TEST_F(CollectionWriterTest, TheSameFileAddsNothingAgainAndChangedContentAddsItsSources)
{
    const std::vector<ProgramData> programs{soundWith(0), soundWith(1)};
    EXPECT_EQ(add(programs).sources, 2);
    // Same path and same hash: the whole file is recognised and adds no sources.
    const auto again = add(programs);
    EXPECT_TRUE(again.alreadyAdded);
    EXPECT_EQ(again.sources, 0);
    EXPECT_EQ(count("sources"), 2);

    // A new hash at the same path counts as new content: a second file row and two more sources,
    // but no new sounds.
    const auto changed = add(programs, "/music/a.smralib", 2);
    EXPECT_FALSE(changed.alreadyAdded);
    EXPECT_EQ(changed.newSounds, 0);
    EXPECT_EQ(count("sources"), 4);
    EXPECT_EQ(count("files"), 2);

    // A reception has no file: each one is a sighting of its own.
    EXPECT_EQ(add(programs, {}, std::nullopt).sources, 2);
    EXPECT_EQ(add(programs, {}, std::nullopt).sources, 2);
    EXPECT_EQ(count("sources"), 8);
}

TEST_F(CollectionWriterTest, AFailedBatchLeavesNothingBehind)
{
    add({soundWith(0)});
    // Another connection holds the write lock for longer than this one waits.
    CollectionDatabase other(database.getFile());
    ASSERT_EQ(other.getError(), CollectionError::noError);
    // This connection now gives up after 50 ms, while the other connection takes the write lock
    // and keeps it.
    sqlite3_busy_timeout(database.getConnection(), 50);
    ASSERT_EQ(sqlite3_exec(other.getConnection(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(add({soundWith(1)}, "/music/b.smralib").error, CollectionError::busy);
    sqlite3_exec(other.getConnection(), "ROLLBACK", nullptr, nullptr, nullptr);
    // The sound from b was not kept after the busy failure.
    EXPECT_EQ(count("sounds"), 1);
    EXPECT_EQ(add({soundWith(1)}, "/music/b.smralib").newSounds, 1) << "the file was not marked as added";
}
} // namespace

namespace
{
TEST_F(CollectionWriterTest, DuplicatesWithinALibraryAndUnderOtherNamesInTheCollection)
{
    auto library = solmira::test::soundLibrary(2);
    // Slots 3, 9 and 12 hold the same sound; the rename of 9 does not change that.
    library.program(9) = library.program(3);
    library.program(9).setName("Copy Of Three");
    library.program(12) = library.program(3);
    // Slot 5 enters the collection under its own name, and slot 6 under a different one.
    std::vector<ProgramData> known{library.program(5), library.program(6)};
    known[1].setName("Elsewhere");
    add(known);

    const auto groups = solmira::collection::CollectionDuplicates::within(library);
    ASSERT_EQ(groups.size(), 1u) << "the empty slots 500 do not count";
    EXPECT_EQ(groups[0], (std::vector<int>{3, 9, 12}));

    // Only slot 6 is reported, since there the collection's name differs from the library's name.
    const auto elsewhere = solmira::collection::CollectionDuplicates::underOtherNames(database, library);
    ASSERT_EQ(elsewhere.size(), 1u) << "slot 5 is known under its own name";
    EXPECT_EQ(elsewhere[0].slot, 6);
    EXPECT_EQ(elsewhere[0].collectionName, "Elsewhere");
}
} // namespace
