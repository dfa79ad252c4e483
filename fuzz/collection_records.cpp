// The collection with what files can put in it: records and names of any bytes, tags and query
// words of any text. The first byte picks: odd, the rest is the database file itself, opened and
// searched; even, the rest is cut into programs (336 record bytes, then a 12-byte name and a tag of
// up to 16 bytes each) that are added, tagged, searched, shown and exported, after which the
// collection must pass its check.
#include "FuzzInput.h"
#include "collection/CollectionCheck.h"
#include "collection/CollectionExport.h"
#include "collection/CollectionMarks.h"
#include "collection/CollectionSearch.h"
#include "collection/CollectionWriter.h"

#include <cstdlib>

namespace
{
using namespace solmira::collection;

constexpr std::size_t nameBytes = 12;
constexpr std::size_t tagBytes = 16;
constexpr std::size_t programBytes = solmira::data::ProgramRecordLayout::recordSize + nameBytes + tagBytes;

juce::String textOf(const std::uint8_t* bytes, std::size_t size)
{
    return juce::String::fromUTF8(reinterpret_cast<const char*>(bytes), static_cast<int>(size));
}

void searchEverything(CollectionDatabase& database, const juce::String& words)
{
    CollectionSearch search(database);
    CollectionQuery query;
    query.words = words;
    query.marks = CollectionQuery::Marks::all;
    search.count(query);
    std::vector<std::int64_t> ids;
    for (const auto& sound : search.find(query))
    {
        search.details(sound.id);
        ids.push_back(sound.id);
    }
    solmira::data::LibraryData library;
    CollectionExport::intoLibrary(search, ids, library);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 1)
    {
        const auto file = solmira::fuzz::writeInputFile(data + 1, size - 1, ".sqlite");
        for (const auto* journal : {"-wal", "-shm"})
            file.getSiblingFile(file.getFileName() + journal).deleteFile();
        CollectionDatabase database(file);
        if (database.getError() == CollectionError::noError)
        {
            searchEverything(database, "a");
            checkCollection(database);
        }
        return 0;
    }

    const auto file = solmira::fuzz::writeInputFile(nullptr, 0, ".sqlite");
    file.deleteFile();
    for (const auto* journal : {"-wal", "-shm"})
        file.getSiblingFile(file.getFileName() + journal).deleteFile();
    CollectionDatabase database(file);
    if (database.getError() != CollectionError::noError)
        std::abort();

    std::vector<solmira::data::ProgramData> programs;
    juce::StringArray tags;
    for (std::size_t at = 1; at + programBytes <= size; at += programBytes)
    {
        solmira::data::ProgramData program;
        program.copyRecord(data + at);
        program.information.programmer = textOf(data + at + 336, nameBytes);
        programs.push_back(program);
        tags.add(textOf(data + at + 336 + nameBytes, tagBytes));
    }
    std::vector<CollectionWriter::Sighting> sightings;
    for (std::size_t i = 0; i < programs.size(); ++i)
        sightings.push_back({static_cast<int>(i), &programs[i]});
    CollectionWriter(database).add({SourceKind::library, "/fuzz/input.smralib", 1}, sightings);
    CollectionMarks marks(database);
    for (int i = 0; i < tags.size(); ++i)
        marks.tag(i + 1, {tags[i]});
    marks.untag(1, tags);
    for (const auto& tag : tags)
        searchEverything(database, tag);
    // Whatever the bytes, every stored fingerprint is its record's.
    if (!checkCollection(database).isEmpty())
        std::abort();
    return 0;
}
