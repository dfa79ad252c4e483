#pragma once

#include "collection/CollectionDatabase.h"
#include "collection/CollectionQuery.h"
#include "data/program/ProgramData.h"

#include <optional>
#include <vector>

namespace solmira::collection
{
/** A user's mark on a sound. The numbers are stored and never change. */
enum class SoundMark : int
{
    none = 0,
    favourite = 1,
    hidden = 2
};

/** One sound as a list shows it. */
struct SoundSummary
{
    std::int64_t id;
    juce::String name;
    juce::String category;
    std::int64_t firstSeen;
    int sourceCount;
    SoundMark mark;
};

/** Everything the collection knows of one sound. */
struct SoundDetails
{
    struct Source
    {
        SourceKind kind;
        juce::String path;
        int slot;
        juce::String programmer;
        juce::String comment;
        std::int64_t seen;
    };

    SoundSummary summary;
    data::ProgramData::Record record;
    /** Every name and category it was seen with: pairs of name and category. */
    std::vector<std::pair<juce::String, juce::String>> names;
    std::vector<Source> sources;
    juce::StringArray tags;
};

/** Reads the collection: queries page by page, never the whole collection at once. */
class CollectionSearch
{
public:
    /** database must be open and outlive the search. */
    explicit CollectionSearch(CollectionDatabase& database);

    /** The page of the query's results. */
    std::vector<SoundSummary> find(const CollectionQuery& query);
    /** How many sounds the query finds in all. */
    int count(const CollectionQuery& query);
    /** The sound with this id, or none. */
    std::optional<SoundDetails> details(std::int64_t id);
    /** The program to export for a sound: its record, and the programmer and comment texts of its
        latest source. */
    std::optional<data::ProgramData> program(std::int64_t id);

    /** The error of the last read, noError when it succeeded. */
    CollectionError getLastError() const noexcept { return lastError; }

private:
    CollectionDatabase& database;
    CollectionError lastError = CollectionError::noError;
};
} // namespace solmira::collection
