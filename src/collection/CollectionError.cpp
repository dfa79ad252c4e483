/*
 * Turns a collection error into one sentence for the user that names the file, and tells which
 * errors warrant offering a new collection.
 */
#include "collection/CollectionError.h"

namespace solmira::collection
{
juce::String describe(CollectionError error, const juce::File& file)
{
    const auto path = file.getFullPathName();
    switch (error)
    {
    case CollectionError::noError:
        // Nothing to report, so the text is empty.
        return {};
    case CollectionError::cannotOpen:
        return "The collection " + path + " cannot be opened or created.";
    case CollectionError::notADatabase:
        return "The collection " + path + " is not a database.";
    case CollectionError::damaged:
        return "The collection " + path + " is damaged.";
    case CollectionError::newerSchema:
        return "The collection " + path + " was written by a newer version of the program.";
    case CollectionError::busy:
        return "The collection " + path + " is busy in another program; try again in a moment.";
    case CollectionError::writeFailed:
        return "The collection " + path + " could not be written (is the disk full?).";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

bool offersNewCollection(CollectionError error) noexcept
{
    // Only errors about the file's content qualify; a busy, unopenable or unwritable file may work
    // on a later try.
    return error == CollectionError::notADatabase || error == CollectionError::damaged ||
           error == CollectionError::newerSchema;
}
} // namespace solmira::collection
