#include "collection/CollectionDatabase.h"

#include "collection/SqliteStatement.h"

#include <sqlite3.h>

#include <cstdlib>

namespace solmira::collection
{
namespace
{
// Each entry brings the schema from its index to the next version; entries are never changed.
const char* const migrations[] = {
    // Version 1. A sound is identified by its fingerprint; sounds with equal fingerprints are told
    // apart by their records (see SoundFingerprint). The search text holds, in lower case, what a
    // query word may match: names, categories, the record's list texts, tags and file names. It
    // lives in a full-text table of its own (its rowid is the sound's id) whose trigram index
    // finds the sounds that hold a word of three or more characters without reading every text.
    R"(
CREATE TABLE sounds(
    id INTEGER PRIMARY KEY,
    fingerprint INTEGER NOT NULL,
    record BLOB NOT NULL,
    name TEXT NOT NULL,
    category TEXT NOT NULL,
    first_seen INTEGER NOT NULL,
    source_count INTEGER NOT NULL DEFAULT 0,
    mark INTEGER NOT NULL DEFAULT 0 CHECK (mark IN (0, 1, 2)));
CREATE INDEX sounds_by_fingerprint ON sounds(fingerprint);
CREATE VIRTUAL TABLE search_texts USING fts5(text, tokenize = 'trigram', detail = 'none');
CREATE TABLE names(
    sound_id INTEGER NOT NULL REFERENCES sounds(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    category TEXT NOT NULL,
    PRIMARY KEY (sound_id, name, category)) WITHOUT ROWID;
CREATE TABLE files(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL,
    content_hash INTEGER NOT NULL,
    added INTEGER NOT NULL,
    UNIQUE (path, content_hash));
CREATE TABLE sources(
    id INTEGER PRIMARY KEY,
    sound_id INTEGER NOT NULL REFERENCES sounds(id) ON DELETE CASCADE,
    kind INTEGER NOT NULL,
    file_id INTEGER REFERENCES files(id),
    slot INTEGER NOT NULL,
    programmer TEXT NOT NULL,
    comment TEXT NOT NULL,
    seen INTEGER NOT NULL);
CREATE INDEX sources_by_sound ON sources(sound_id);
CREATE TABLE tags(
    sound_id INTEGER NOT NULL REFERENCES sounds(id) ON DELETE CASCADE,
    tag TEXT NOT NULL,
    PRIMARY KEY (sound_id, tag)) WITHOUT ROWID;
)",
};

static_assert(std::size(migrations) == CollectionDatabase::schemaVersion);

/** How long a refused opening waits before it tries again. */
constexpr int retryPauseMs = 20;

juce::File dataHome()
{
    if (const auto* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && juce::File::isAbsolutePath(xdg))
        return juce::File(xdg);
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".local/share");
}
} // namespace

juce::File CollectionDatabase::defaultFile()
{
    if (const auto* chosen = std::getenv("SOLMIRA_COLLECTION"); chosen != nullptr && *chosen != 0)
        return juce::File::getCurrentWorkingDirectory().getChildFile(chosen);
    return dataHome().getChildFile("solmira-sound-librarian/collection.sqlite");
}

juce::File CollectionDatabase::setAside(const juce::File& file)
{
    const auto stamp = juce::Time::getCurrentTime().formatted("%Y%m%d-%H%M%S");
    const auto aside = file.getSiblingFile(file.getFileName() + ".old-" + stamp).getNonexistentSibling(false);
    if (!file.moveFileTo(aside))
        return {};
    for (const auto* journal : {"-wal", "-shm"})
    {
        const auto companion = file.getSiblingFile(file.getFileName() + journal);
        if (companion.existsAsFile())
            companion.moveFileTo(aside.getSiblingFile(aside.getFileName() + journal));
    }
    return aside;
}

CollectionDatabase::CollectionDatabase(const juce::File& databaseFile)
    : file(databaseFile)
{
    // Two programs that make a new collection at the same moment meet where SQLite does not wait
    // (switching the file to WAL): the one refused tries again until the busy time-out.
    const auto deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(busyTimeoutMs);
    while ((error = open()) == CollectionError::busy && juce::Time::getMillisecondCounter() < deadline)
    {
        sqlite3_close_v2(connection);
        connection = nullptr;
        juce::Thread::sleep(retryPauseMs);
    }
}

CollectionDatabase::~CollectionDatabase()
{
    sqlite3_close_v2(connection);
}

CollectionError CollectionDatabase::errorOf(int sqliteResult) noexcept
{
    switch (sqliteResult & 0xff)
    {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return CollectionError::noError;
    case SQLITE_NOTADB:
        return CollectionError::notADatabase;
    case SQLITE_CORRUPT:
        return CollectionError::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return CollectionError::busy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return CollectionError::cannotOpen;
    default:
        return CollectionError::writeFailed;
    }
}

bool CollectionDatabase::execute(const char* sql)
{
    lastResult = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    return lastResult == SQLITE_OK;
}

CollectionError CollectionDatabase::open()
{
    // Another program may make the folder at the same moment.
    if (const auto folder = file.getParentDirectory(); !folder.createDirectory() && !folder.isDirectory())
        return CollectionError::cannotOpen;
    if (sqlite3_open_v2(file.getFullPathName().toRawUTF8(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return CollectionError::cannotOpen;
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // WAL lets readers go on while another process writes; NORMAL syncing keeps every committed
    // transaction whole after a crash of the process. The page cache is bounded: a search reads
    // the search index through it, and the process's memory does not grow with the collection.
    if (!execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; "
                 "PRAGMA cache_size=-16000;"))
        return errorOf(lastResult);
    return migrate();
}

CollectionError CollectionDatabase::migrate()
{
    int current = 0;
    {
        // Done with before the write transaction: a connection that still reads when it asks for
        // the write lock is refused at once instead of waiting its busy time-out.
        SqliteStatement version(connection, "PRAGMA user_version");
        if (!version.step())
            return errorOf(version.getLastResult());
        current = static_cast<int>(version.integer(0));
    }
    if (current > schemaVersion)
        return CollectionError::newerSchema;
    if (current == schemaVersion)
    {
        // A file whose schema table is damaged fails here rather than in the middle of a command.
        SqliteStatement tables(connection, "SELECT count(*) FROM sqlite_master");
        return tables.step() ? CollectionError::noError : errorOf(tables.getLastResult());
    }
    return inTransaction(
        [this, current]
        {
            // Another process may have migrated while this one waited for the write lock.
            SqliteStatement again(connection, "PRAGMA user_version");
            if (!again.step())
                return false;
            for (auto next = static_cast<int>(again.integer(0)); next < schemaVersion; ++next)
                if (!execute(migrations[next]))
                    return false;
            return execute(("PRAGMA user_version=" + juce::String(schemaVersion)).toRawUTF8());
        });
}

CollectionError CollectionDatabase::inTransaction(const std::function<bool()>& body)
{
    if (!execute("BEGIN IMMEDIATE"))
        return errorOf(lastResult);
    lastResult = SQLITE_OK;
    if (!body())
    {
        const auto failure = sqlite3_errcode(connection);
        execute("ROLLBACK");
        const auto cause = errorOf(failure);
        return cause != CollectionError::noError ? cause : CollectionError::writeFailed;
    }
    if (!execute("COMMIT"))
    {
        const auto failure = lastResult;
        execute("ROLLBACK");
        return errorOf(failure);
    }
    return CollectionError::noError;
}
} // namespace solmira::collection
