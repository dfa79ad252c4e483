/*
 * Wraps one sqlite3_stmt. The constructor prepares it and leaves it null on failure; the binds,
 * step, run and reset methods and the column readers act on it. lastResult holds the code of the
 * last prepare or step, which getLastResult() reports.
 */
#include "collection/SqliteStatement.h"

#include <sqlite3.h>

namespace solmira::collection
{
SqliteStatement::SqliteStatement(sqlite3* connection, const char* sql)
{
    // A length of -1 reads sql up to its terminating zero; on failure the prepare's error code
    // stays in lastResult.
    lastResult = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (lastResult != SQLITE_OK)
    {
        // sqlite3_finalize accepts a null statement, so this runs whether or not a statement was
        // produced.
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(statement, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const juce::String& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary UTF-8 buffer may go once bind
    // returns.
    sqlite3_bind_text(statement, index, text.toRawUTF8(), -1, SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const void* bytes, int size)
{
    sqlite3_bind_blob(statement, index, bytes, size, SQLITE_TRANSIENT);
    return *this;
}

bool SqliteStatement::step()
{
    if (statement == nullptr)
        return false;
    lastResult = sqlite3_step(statement);
    // SQLITE_DONE and errors both return false; getLastResult() tells them apart.
    return lastResult == SQLITE_ROW;
}

bool SqliteStatement::run()
{
    // On a null statement step leaves lastResult at the prepare's error code, so run returns
    // false. A statement that yields a row also counts as done.
    step();
    const auto done = lastResult == SQLITE_DONE || lastResult == SQLITE_ROW;
    reset();
    return done;
}

void SqliteStatement::reset()
{
    if (statement == nullptr)
        return;
    sqlite3_reset(statement);
    // Bindings are cleared as well, so a parameter that is not bound again runs as NULL.
    sqlite3_clear_bindings(statement);
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

juce::String SqliteStatement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Passes the byte count so the text is not cut at an embedded zero; a NULL column gives an
    // empty string.
    return bytes != nullptr ? juce::String::fromUTF8(bytes, sqlite3_column_bytes(statement, column)) : juce::String();
}

std::vector<std::uint8_t> SqliteStatement::blob(int column) const
{
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const auto size = sqlite3_column_bytes(statement, column);
    // A NULL or zero-length blob gives an empty vector.
    return bytes != nullptr ? std::vector<std::uint8_t>(bytes, bytes + size) : std::vector<std::uint8_t>();
}
} // namespace solmira::collection
