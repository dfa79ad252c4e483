#pragma once

#include "collection/CollectionDatabase.h"
#include "data/library/LibraryData.h"

#include <vector>

namespace solmira::collection
{
/** The duplicates of a library: its slots that hold one sound more than once, and its sounds that
    the collection already holds under another name. Empty slots (the initial program) are never
    duplicates. */
namespace CollectionDuplicates
{
/** The groups of two or more slots (zero-based, ascending) that hold the same sound, in the order
    of their first slots. */
std::vector<std::vector<int>> within(const data::LibraryData& library);

/** A slot whose sound the collection knows, but never under the slot's name. */
struct KnownElsewhere
{
    int slot;
    std::int64_t soundId;
    /** The name the collection shows the sound under. */
    juce::String collectionName;
};

std::vector<KnownElsewhere> underOtherNames(CollectionDatabase& database, const data::LibraryData& library);
} // namespace CollectionDuplicates
} // namespace solmira::collection
