/*
 * Changes a sound's tags and its mark in the collection, each change in its own transaction. After
 * the tags change, the sound's search text is rebuilt from its record, names, categories, tags and
 * source file names, so that searches find the new tags. A failed rebuild makes the transaction's
 * function return false.
 */
#include "collection/CollectionMarks.h"

#include "collection/SoundSearchText.h"
#include "collection/SqliteStatement.h"

namespace solmira::collection
{
CollectionMarks::CollectionMarks(CollectionDatabase& collection)
    : database(collection)
{
}

bool CollectionMarks::exists(std::int64_t id)
{
    SqliteStatement sound(database.getConnection(), "SELECT 1 FROM sounds WHERE id = ?1");
    sound.bind(1, id);
    // A row is stepped only when the id is present.
    return sound.step();
}

CollectionError CollectionMarks::tag(std::int64_t id, const juce::StringArray& tags)
{
    return database.inTransaction(
        [&]
        {
            SqliteStatement insert(database.getConnection(),
                                   "INSERT OR IGNORE INTO tags(sound_id, tag) VALUES (?1, ?2)");
            for (const auto& tag : tags)
                if (const auto stored = SoundSearchText::normalised(tag);
                    stored.isNotEmpty() && !insert.bind(1, id).bind(2, stored).run())
                    return false;
            return rebuildSearchText(id);
        });
}

CollectionError CollectionMarks::untag(std::int64_t id, const juce::StringArray& tags)
{
    return database.inTransaction(
        [&]
        {
            SqliteStatement remove(database.getConnection(), "DELETE FROM tags WHERE sound_id = ?1 AND tag = ?2");
            for (const auto& tag : tags)
                if (!remove.bind(1, id).bind(2, SoundSearchText::normalised(tag)).run())
                    return false;
            return rebuildSearchText(id);
        });
}

CollectionError CollectionMarks::mark(std::int64_t id, SoundMark newMark)
{
    return database.inTransaction(
        [&]
        {
            SqliteStatement update(database.getConnection(), "UPDATE sounds SET mark = ?2 WHERE id = ?1");
            // A mark does not enter the search text, so no rebuild is needed.
            return update.bind(1, id).bind(2, static_cast<std::int64_t>(newMark)).run();
        });
}

bool CollectionMarks::rebuildSearchText(std::int64_t id)
{
    // The details are read inside the same transaction, so they already show the tags just
    // written.
    const auto details = CollectionSearch(database).details(id);
    if (!details.has_value())
        return false;
    data::ProgramData program;
    program.copyRecord(details->record.data());
    // The text starts from the record alone, with no file name. Then each name and category pair,
    // the tags and the file name of each source with a path are added.
    auto text = SoundSearchText::of(program, {});
    juce::StringArray words;
    for (const auto& [name, category] : details->names)
        words.addArray({name, category});
    words.addArray(details->tags);
    for (const auto& source : details->sources)
        if (source.path.isNotEmpty())
            words.add(juce::File(source.path).getFileName());
    text = SoundSearchText::with(text, words);
    SqliteStatement update(database.getConnection(), "UPDATE search_texts SET text = ?2 WHERE rowid = ?1");
    return update.bind(1, id).bind(2, text).run();
}
} // namespace solmira::collection
