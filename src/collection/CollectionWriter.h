#pragma once

#include "collection/CollectionDatabase.h"
#include "collection/SoundLookup.h"
#include "collection/SourceKind.h"
#include "collection/SqliteStatement.h"
#include "data/program/ProgramData.h"

#include <optional>
#include <vector>

namespace solmira::collection
{
/** Adds programs to the collection, each batch (a file, a reception) in one transaction: a sound
    met for the first time becomes a new sound; every program, new or not, adds its name and
    category and a source. A file already added with the same content adds nothing. Programs that
    hold the initial program record (empty slots) are left out. */
class CollectionWriter
{
public:
    /** One program of a batch and the slot it was in (zero-based). */
    struct Sighting
    {
        int slot;
        const data::ProgramData* program;
    };

    /** Where a batch came from: its kind, the file's path (empty for a reception) and the hash of
        the file's bytes (none for a reception). */
    struct Origin
    {
        SourceKind kind;
        juce::String path;
        std::optional<std::int64_t> contentHash;
    };

    struct Result
    {
        CollectionError error = CollectionError::noError;
        /** The file was added before with the same content; nothing changed. */
        bool alreadyAdded = false;
        int newSounds = 0;
        int sources = 0;
    };

    /** database must be open and outlive the writer. */
    explicit CollectionWriter(CollectionDatabase& database);

    Result add(const Origin& origin, const std::vector<Sighting>& programs);

    CollectionDatabase& getDatabase() const noexcept { return database; }

private:
    bool addSighting(const Origin& origin, std::optional<std::int64_t> fileId, const Sighting& sighting,
                     std::int64_t now, Result& result);
    CollectionDatabase& database;
    // Prepared once: a batch runs each of them for every program.
    SqliteStatement knownFile;
    SqliteStatement insertFile;
    SoundLookup lookup;
    SqliteStatement insertSound;
    SqliteStatement insertSearchText;
    SqliteStatement updateSearchText;
    SqliteStatement insertName;
    SqliteStatement insertSource;
    SqliteStatement countSource;
};
} // namespace solmira::collection
