/*
 * Turns a CollectionQuery into SQL over the sounds table and reads the results. conditionOf builds
 * one WHERE clause together with binders in the order of its placeholders. find appends an order
 * and LIMIT and OFFSET after those placeholders, while count reuses the same condition. details
 * gathers one sound over four statements, and program turns those details into exportable
 * ProgramData. Each read leaves its error in lastError.
 */
#include "collection/CollectionSearch.h"

#include "collection/SoundFingerprint.h"
#include "collection/SoundSearchText.h"
#include "collection/SqliteStatement.h"

#include <functional>

namespace solmira::collection
{
namespace
{
/** The WHERE clause of a query and the texts and numbers bound to its parameters, in order. */
struct Condition
{
    /** The tables to read: with words, the narrow search texts first and each sound they find. */
    juce::String from = "FROM sounds ";
    // Every clause is joined with AND after the "WHERE 1" that conditionOf starts with.
    juce::String sql;
    std::vector<std::function<void(SqliteStatement&, int)>> parameters;

    void add(const juce::String& clause, std::function<void(SqliteStatement&, int)> parameter = {})
    {
        sql += " AND " + clause;
        // A clause without a parameter, like the mark filters, adds no binder, so binders keep
        // matching the ? placeholders in order.
        if (parameter)
            parameters.push_back(std::move(parameter));
    }

    void bindTo(SqliteStatement& statement) const
    {
        // Parameters are numbered from 1 in the order the clauses were added. find binds LIMIT and
        // OFFSET at the next two numbers.
        for (std::size_t i = 0; i < parameters.size(); ++i)
            parameters[i](statement, static_cast<int>(i) + 1);
    }
};

Condition conditionOf(const CollectionQuery& query)
{
    Condition condition;
    condition.sql = "WHERE 1";
    juce::StringArray words;
    // Quoted phrases stay whole: lead "warm pad" gives two words, and unquoted below strips the
    // quotes from the second.
    words.addTokens(query.words, " \t", "\"");
    words.removeEmptyStrings();
    if (!words.isEmpty())
        condition.from = "FROM search_texts CROSS JOIN sounds ON sounds.id = search_texts.rowid ";
    for (const auto& word : words)
    {
        const auto text = SoundSearchText::normalised(word.unquoted());
        // The trigram index serves LIKE without an escape; a word that holds LIKE's own wildcards
        // is looked for by reading every text instead.
        if (text.containsAnyOf("%_"))
            condition.add("instr(search_texts.text, ?) > 0", [text](SqliteStatement& s, int i) { s.bind(i, text); });
        else
            condition.add("search_texts.text LIKE ?",
                          [pattern = "%" + text + "%"](SqliteStatement& s, int i) { s.bind(i, pattern); });
    }
    if (query.category.isNotEmpty())
        condition.add("sounds.category = ? COLLATE NOCASE",
                      [text = query.category](SqliteStatement& s, int i) { s.bind(i, text); });
    if (query.tag.isNotEmpty())
        condition.add("EXISTS (SELECT 1 FROM tags WHERE tags.sound_id = sounds.id AND tags.tag = ?)",
                      [text = SoundSearchText::normalised(query.tag)](SqliteStatement& s, int i) { s.bind(i, text); });
    if (query.sourceKind.has_value())
        condition.add("EXISTS (SELECT 1 FROM sources WHERE sources.sound_id = sounds.id AND sources.kind = ?)",
                      [kind = static_cast<std::int64_t>(*query.sourceKind)](SqliteStatement& s, int i)
                      { s.bind(i, kind); });
    switch (query.marks)
    {
    case CollectionQuery::Marks::notHidden:
        // These numbers are SoundMark's stored values: 1 is favourite and 2 is hidden.
        condition.add("sounds.mark != 2");
        break;
    case CollectionQuery::Marks::favourites:
        condition.add("sounds.mark = 1");
        break;
    case CollectionQuery::Marks::hidden:
        condition.add("sounds.mark = 2");
        break;
    case CollectionQuery::Marks::all:
        break;
    }
    return condition;
}

juce::String orderOf(const CollectionQuery& query)
{
    // Name order is the default, and it is kept for Order::name.
    const char* column = "sounds.name COLLATE NOCASE";
    switch (query.order)
    {
    case CollectionQuery::Order::name:
        break;
    case CollectionQuery::Order::category:
        column = "sounds.category COLLATE NOCASE";
        break;
    case CollectionQuery::Order::firstSeen:
        column = "sounds.first_seen";
        break;
    case CollectionQuery::Order::sourceCount:
        column = "sounds.source_count";
        break;
    }
    const auto direction = query.descending ? " DESC" : "";
    // The id settles ties, so that pages never overlap.
    return juce::String(" ORDER BY ") + column + direction + ", sounds.id" + direction;
}

SoundSummary summaryOf(const SqliteStatement& row)
{
    // The column positions follow summaryColumns.
    return {row.integer(0),
            row.text(1),
            row.text(2),
            row.integer(3),
            static_cast<int>(row.integer(4)),
            static_cast<SoundMark>(row.integer(5))};
}

constexpr const char* summaryColumns =
    "SELECT sounds.id, sounds.name, sounds.category, sounds.first_seen, sounds.source_count, sounds.mark ";
} // namespace

CollectionSearch::CollectionSearch(CollectionDatabase& collection)
    : database(collection)
{
}

std::vector<SoundSummary> CollectionSearch::find(const CollectionQuery& query)
{
    const auto condition = conditionOf(query);
    SqliteStatement statement(
        database.getConnection(),
        (summaryColumns + condition.from + condition.sql + orderOf(query) + " LIMIT ? OFFSET ?").toRawUTF8());
    condition.bindTo(statement);
    const auto next = static_cast<int>(condition.parameters.size()) + 1;
    // A negative limit or offset is clamped to 0, and a limit of 0 returns an empty page.
    statement.bind(next, juce::jmax(0, query.limit)).bind(next + 1, juce::jmax(0, query.offset));
    std::vector<SoundSummary> found;
    while (statement.step())
        found.push_back(summaryOf(statement));
    // The result is taken after stepping stops, so a step that ended on an error instead of the
    // last row is recorded.
    lastError = CollectionDatabase::errorOf(statement.getLastResult());
    return found;
}

int CollectionSearch::count(const CollectionQuery& query)
{
    const auto condition = conditionOf(query);
    SqliteStatement statement(database.getConnection(),
                              ("SELECT count(*) " + condition.from + condition.sql).toRawUTF8());
    condition.bindTo(statement);
    // With no row to step, the count is 0.
    const auto counted = statement.step() ? static_cast<int>(statement.integer(0)) : 0;
    lastError = CollectionDatabase::errorOf(statement.getLastResult());
    return counted;
}

std::optional<SoundDetails> CollectionSearch::details(std::int64_t id)
{
    auto* connection = database.getConnection();
    SqliteStatement sound(connection, (summaryColumns + juce::String("FROM sounds WHERE id = ?1")).toRawUTF8());
    sound.bind(1, id);
    if (!sound.step())
    {
        lastError = CollectionDatabase::errorOf(sound.getLastResult());
        return std::nullopt;
    }
    SoundDetails details;
    details.summary = summaryOf(sound);
    SqliteStatement record(connection, "SELECT record FROM sounds WHERE id = ?1");
    record.bind(1, id);
    // A missing row or a blob that recordOf rejects gives a default Record instead of no details.
    details.record = record.step() ? SoundFingerprint::recordOf(record.blob(0)).value_or(SoundFingerprint::Record{})
                                   : SoundFingerprint::Record{};
    SqliteStatement names(connection, "SELECT name, category FROM names WHERE sound_id = ?1 ORDER BY name, category");
    names.bind(1, id);
    while (names.step())
        details.names.emplace_back(names.text(0), names.text(1));
    SqliteStatement sources(connection, "SELECT kind, coalesce(files.path, ''), slot, programmer, comment, seen "
                                        "FROM sources LEFT JOIN files ON files.id = sources.file_id "
                                        "WHERE sound_id = ?1 ORDER BY seen, sources.id");
    sources.bind(1, id);
    while (sources.step())
        details.sources.push_back({static_cast<SourceKind>(sources.integer(0)), sources.text(1),
                                   static_cast<int>(sources.integer(2)), sources.text(3), sources.text(4),
                                   sources.integer(5)});
    SqliteStatement tags(connection, "SELECT tag FROM tags WHERE sound_id = ?1 ORDER BY tag");
    tags.bind(1, id);
    while (tags.step())
        details.tags.add(tags.text(0));
    lastError = CollectionDatabase::errorOf(tags.getLastResult());
    return details;
}

std::optional<data::ProgramData> CollectionSearch::program(std::int64_t id)
{
    const auto found = details(id);
    if (!found.has_value())
        return std::nullopt;
    data::ProgramData program;
    program.copyRecord(found->record.data());
    // The last source is the latest one because of the order of the sources query in details.
    if (!found->sources.empty())
    {
        program.information.programmer = found->sources.back().programmer;
        program.information.comment = found->sources.back().comment;
    }
    return program;
}
} // namespace solmira::collection
