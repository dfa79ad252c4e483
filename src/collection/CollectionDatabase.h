#pragma once

#include "collection/CollectionError.h"

#include <juce_core/juce_core.h>

#include <functional>

struct sqlite3;

namespace solmira::collection
{
/** The collection's database file: one SQLite connection to it, in WAL mode with a busy time-out,
    so that the librarian and the tool use it at the same time, and with foreign keys on. Opening
    makes the file and its folder when missing and brings an older schema up to date. One object
    per thread; each opens its own connection. */
class CollectionDatabase
{
public:
    /** The schema this program writes; each version's migration is kept, from the first on. */
    static constexpr int schemaVersion = 1;
    /** How long a statement waits for another program's write before it fails as busy. */
    static constexpr int busyTimeoutMs = 10000;

    /** SOLMIRA_COLLECTION when set, else collection.sqlite in $XDG_DATA_HOME/solmira-sound-librarian,
        else in ~/.local/share/solmira-sound-librarian. */
    static juce::File defaultFile();

    /** Moves a collection that cannot be used aside, as "NAME.old-YYYYMMDD-HHMMSS" beside it (its
        journal files with it), so that a new one can start at file; the old file's new place, or
        a nonexistent file when it could not be moved. */
    static juce::File setAside(const juce::File& file);

    explicit CollectionDatabase(const juce::File& file);
    ~CollectionDatabase();

    /** noError when the database is open and up to date. */
    CollectionError getError() const noexcept { return error; }
    const juce::File& getFile() const noexcept { return file; }
    sqlite3* getConnection() const noexcept { return connection; }

    /** Runs body in one write transaction: committed when it returns true, rolled back when it
        returns false or a step fails. The error of the commit or of the failed step. */
    CollectionError inTransaction(const std::function<bool()>& body);

    /** The error a failed SQLite result code stands for. */
    static CollectionError errorOf(int sqliteResult) noexcept;

    CollectionDatabase(const CollectionDatabase&) = delete;
    CollectionDatabase& operator=(const CollectionDatabase&) = delete;

private:
    CollectionError open();
    CollectionError migrate();
    bool execute(const char* sql);

    const juce::File file;
    sqlite3* connection = nullptr;
    int lastResult = 0;
    CollectionError error = CollectionError::noError;
};
} // namespace solmira::collection
