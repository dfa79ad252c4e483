/*
 * Looks a record up by its fingerprint, then confirms each candidate row by comparing sound bytes,
 * so only an exact sound match is returned.
 */
#include "collection/SoundLookup.h"

#include "collection/SoundFingerprint.h"

#include <sqlite3.h>

namespace solmira::collection
{
SoundLookup::SoundLookup(CollectionDatabase& database)
    : candidates(database.getConnection(), "SELECT id, record, text FROM sounds JOIN search_texts "
                                           "ON search_texts.rowid = sounds.id WHERE fingerprint = ?1")
{
}

std::optional<SoundLookup::Found> SoundLookup::find(const data::ProgramRecordLayout::Record& record)
{
    candidates.bind(1, SoundFingerprint::of(record));
    const auto sound = SoundFingerprint::soundOf(record);
    std::optional<Found> found;
    // Stops at the first match; rows whose stored blob is not a full record are skipped.
    while (!found.has_value() && candidates.step())
    {
        const auto stored = SoundFingerprint::recordOf(candidates.blob(1));
        if (stored.has_value() && SoundFingerprint::soundOf(*stored) == sound)
            found = Found{candidates.integer(0), candidates.text(2)};
    }
    // After a match the loop stops on SQLITE_ROW, so only a miss counts as a read failure; a miss
    // that ended on SQLITE_DONE simply means absent.
    readFailed = !found.has_value() && candidates.getLastResult() != SQLITE_DONE;
    candidates.reset();
    return found;
}
} // namespace solmira::collection
