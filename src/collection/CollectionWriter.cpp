/*
 * Writes one batch of sightings into the collection within a single transaction. The batch adds a
 * file row when the origin has a content hash, then either a new sound or another sighting of an
 * existing one for each program. Its statements are prepared once in the constructor and reused on
 * every call. add cuts the result down to its error when the transaction fails, so no counts are
 * reported for that batch.
 */
#include "collection/CollectionWriter.h"

#include "collection/SoundFingerprint.h"
#include "collection/SoundSearchText.h"
#include "collection/SqliteStatement.h"
#include "data/program/ProgramParameterTable.h"

#include <sqlite3.h>

namespace solmira::collection
{
namespace
{
juce::String categoryOf(const data::ProgramData& program)
{
    return data::ProgramData::parameterText(program.getRecord(), data::ProgramParameterTable::category);
}
} // namespace

CollectionWriter::CollectionWriter(CollectionDatabase& collection)
    : database(collection)
    , knownFile(collection.getConnection(), "SELECT id FROM files WHERE path = ?1 AND content_hash = ?2")
    , insertFile(collection.getConnection(), "INSERT INTO files(path, content_hash, added) VALUES (?1, ?2, ?3)")
    , lookup(collection)
    , insertSound(collection.getConnection(), "INSERT INTO sounds(fingerprint, record, name, category, first_seen) "
                                              "VALUES (?1, ?2, ?3, ?4, ?5)")
    , insertSearchText(collection.getConnection(), "INSERT INTO search_texts(rowid, text) VALUES (?1, ?2)")
    , updateSearchText(collection.getConnection(), "UPDATE search_texts SET text = ?2 WHERE rowid = ?1")
    , insertName(collection.getConnection(),
                 "INSERT OR IGNORE INTO names(sound_id, name, category) VALUES (?1, ?2, ?3)")
    , insertSource(collection.getConnection(), "INSERT INTO sources(sound_id, kind, file_id, slot, programmer, "
                                               "comment, seen) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
    , countSource(collection.getConnection(), "UPDATE sounds SET source_count = source_count + 1 WHERE id = ?1")
{
}

CollectionWriter::Result CollectionWriter::add(const Origin& origin, const std::vector<Sighting>& programs)
{
    Result result;
    result.error = database.inTransaction(
        [&]
        {
            std::optional<std::int64_t> fileId;
            // One timestamp serves the file row and every sighting of the batch.
            const auto now = juce::Time::currentTimeMillis();
            if (origin.contentHash.has_value())
            {
                knownFile.bind(1, origin.path).bind(2, *origin.contentHash);
                // The same path with the same hash means the file was added before, so the whole
                // batch is skipped. The same path with a new hash gets a new file row.
                result.alreadyAdded = knownFile.step();
                // When no row was found and the step did not end with SQLITE_DONE, the lookup
                // failed; it was not merely empty.
                const auto readFailed = !result.alreadyAdded && knownFile.getLastResult() != SQLITE_DONE;
                // The reset lets the next call step this statement again.
                knownFile.reset();
                if (readFailed)
                    return false;
                if (result.alreadyAdded)
                    return true;
                if (!insertFile.bind(1, origin.path).bind(2, *origin.contentHash).bind(3, now).run())
                    return false;
                // The new file row's id links each source of this batch to the file.
                fileId = sqlite3_last_insert_rowid(database.getConnection());
            }
            for (const auto& sighting : programs)
                if (!addSighting(origin, fileId, sighting, now, result))
                    return false;
            return true;
        });
    if (result.error != CollectionError::noError)
        result = Result{result.error};
    return result;
}

bool CollectionWriter::addSighting(const Origin& origin, std::optional<std::int64_t> fileId, const Sighting& sighting,
                                   std::int64_t now, Result& result)
{
    const auto& program = *sighting.program;
    const auto& record = program.getRecord();
    // Initial programs, such as unused library slots, are not recorded at all.
    if (record == data::ProgramRecordLayout::initialRecord())
        return true;
    // Trailing spaces are trimmed, so padded and unpadded names store alike.
    const auto name = program.getName().trimEnd();
    const auto category = categoryOf(program);
    // Only an absolute path gives a file name for the search text; any other path gives an empty
    // one.
    const auto fileName =
        juce::File::isAbsolutePath(origin.path) ? juce::File(origin.path).getFileName() : juce::String();

    const auto found = lookup.find(record);
    // failed tells a read error apart from a record that is simply not there yet.
    if (lookup.failed())
        return false;
    auto soundId = found.has_value() ? std::optional<std::int64_t>(found->id) : std::nullopt;
    if (!soundId.has_value())
    {
        insertSound.bind(1, SoundFingerprint::of(record))
            .bind(2, record.data(), static_cast<int>(record.size()))
            .bind(3, name)
            .bind(4, category)
            .bind(5, now);
        if (!insertSound.run())
            return false;
        soundId = sqlite3_last_insert_rowid(database.getConnection());
        if (!insertSearchText.bind(1, *soundId).bind(2, SoundSearchText::of(program, fileName)).run())
            return false;
        ++result.newSounds;
    }
    else if (const auto grown = SoundSearchText::with(found->searchText, {name, category, fileName});
             grown != found->searchText)
    {
        if (!updateSearchText.bind(1, *soundId).bind(2, grown).run())
            return false;
    }

    // INSERT OR IGNORE stores each pair of name and category once per sound.
    if (!insertName.bind(1, *soundId).bind(2, name).bind(3, category).run())
        return false;
    // Bound right before its run, which clears the bindings whatever happens: a reception's source
    // never takes the file of an earlier batch.
    insertSource.bind(1, *soundId).bind(2, static_cast<std::int64_t>(origin.kind));
    // Without a file id, parameter 3 stays unbound, and SQLite stores NULL for it.
    if (fileId.has_value())
        insertSource.bind(3, *fileId);
    insertSource.bind(4, sighting.slot)
        .bind(5, program.information.programmer)
        .bind(6, program.information.comment)
        .bind(7, now);
    // source_count grows with each sighting, so the same sound in two slots of one file counts
    // twice.
    if (!insertSource.run() || !countSource.bind(1, *soundId).run())
        return false;
    ++result.sources;
    return true;
}
} // namespace solmira::collection
