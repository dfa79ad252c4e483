#pragma once

#include "collection/CollectionDatabase.h"

namespace solmira::collection
{
/** The database's own integrity check, and every stored fingerprint recomputed from its record:
    the lines of what is wrong, none when all is well. */
juce::StringArray checkCollection(CollectionDatabase& database);
} // namespace solmira::collection
