#pragma once

#include <juce_core/juce_core.h>

namespace solmira::collection
{
/** Why the collection could not be used. The numbers are printed by the tool and never change. */
enum class CollectionError : int
{
    noError = 0,
    /** The file or its folder cannot be opened or made. */
    cannotOpen = 1,
    /** The file is not a database. */
    notADatabase = 2,
    /** The database is damaged. */
    damaged = 3,
    /** A newer version of the program wrote the database. */
    newerSchema = 4,
    /** Another program held the database longer than the busy time-out. */
    busy = 5,
    /** Writing failed (disk full, read-only folder). */
    writeFailed = 6
};

/** The sentence a user reads for the code, naming the file. */
juce::String describe(CollectionError error, const juce::File& file);

/** Whether starting a new collection (the old file kept beside it) is the way out of error. */
bool offersNewCollection(CollectionError error) noexcept;
} // namespace solmira::collection
