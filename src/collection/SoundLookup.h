#pragma once

#include "collection/CollectionDatabase.h"
#include "collection/SqliteStatement.h"
#include "data/program/ProgramRecordLayout.h"

#include <optional>

namespace solmira::collection
{
/** Finds the sound of a program record in the collection: by its fingerprint, then by comparing
    the records, so that two sounds whose fingerprints collide stay apart. */
class SoundLookup
{
public:
    struct Found
    {
        std::int64_t id;
        /** The sound's search text as it is stored. */
        juce::String searchText;
    };

    /** database must be open and outlive the lookup. */
    explicit SoundLookup(CollectionDatabase& database);

    /** The sound, or none when the collection does not hold it or could not be read (failed()). */
    std::optional<Found> find(const data::ProgramRecordLayout::Record& record);

    /** Whether the last find() could not read the collection. */
    bool failed() const noexcept { return readFailed; }

private:
    SqliteStatement candidates;
    bool readFailed = false;
};
} // namespace solmira::collection
