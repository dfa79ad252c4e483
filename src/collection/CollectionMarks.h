#pragma once

#include "collection/CollectionSearch.h"

namespace solmira::collection
{
/** The user's marks on sounds: free tags (stored in lower case, each once) and favourite or
    hidden. Each change is one transaction and keeps the sound's search text in step. */
class CollectionMarks
{
public:
    /** database must be open and outlive the marks. */
    explicit CollectionMarks(CollectionDatabase& database);

    /** Whether a sound with this id exists. */
    bool exists(std::int64_t id);

    CollectionError tag(std::int64_t id, const juce::StringArray& tags);
    CollectionError untag(std::int64_t id, const juce::StringArray& tags);
    CollectionError mark(std::int64_t id, SoundMark mark);

private:
    /** The search text made again from everything the sound holds now. */
    bool rebuildSearchText(std::int64_t id);

    CollectionDatabase& database;
};
} // namespace solmira::collection
