/*
 * Runs the checks one after another on the database's own connection and gathers readable problem
 * lines: SQLite's integrity check, the full-text index's own check, the foreign-key references,
 * and each sound's fingerprint recomputed from its stored record. A check that cannot finish adds
 * its error's description, and the later checks still run.
 */
#include "collection/CollectionCheck.h"

#include "collection/SoundFingerprint.h"
#include "collection/SqliteStatement.h"

namespace solmira::collection
{
juce::StringArray checkCollection(CollectionDatabase& database)
{
    juce::StringArray problems;
    SqliteStatement integrity(database.getConnection(), "PRAGMA integrity_check");
    // The integrity check yields the single row "ok" when all is well; any other row is a problem
    // line.
    while (integrity.step())
        if (const auto line = integrity.text(0); line != "ok")
            problems.add(line);
    if (const auto error = CollectionDatabase::errorOf(integrity.getLastResult()); error != CollectionError::noError)
        problems.add(describe(error, database.getFile()));

    SqliteStatement searchIndex(database.getConnection(),
                                "INSERT INTO search_texts(search_texts) VALUES ('integrity-check')");
    if (!searchIndex.run())
        problems.add("the search index does not match the search texts");

    SqliteStatement foreignKeys(database.getConnection(), "PRAGMA foreign_key_check");
    while (foreignKeys.step())
        problems.add("a row of " + foreignKeys.text(0) + " refers to a missing row of " + foreignKeys.text(2));

    SqliteStatement sounds(database.getConnection(), "SELECT id, fingerprint, record FROM sounds");
    while (sounds.step())
    {
        const auto record = SoundFingerprint::recordOf(sounds.blob(2));
        // A record that cannot be read back counts as a mismatch too.
        if (!record.has_value() || SoundFingerprint::of(*record) != sounds.integer(1))
            problems.add("sound " + juce::String(sounds.integer(0)) + ": its fingerprint does not match its record");
    }
    if (const auto error = CollectionDatabase::errorOf(sounds.getLastResult()); error != CollectionError::noError)
        problems.add(describe(error, database.getFile()));
    return problems;
}
} // namespace solmira::collection
