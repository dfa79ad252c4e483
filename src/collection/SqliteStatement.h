#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace solmira::collection
{
/** One prepared SQL statement of a connection: bind its parameters (numbered from 1), step through
    its rows, read their columns (numbered from 0), reset to run it again. A statement that failed
    to prepare is not valid and steps to no row. Used on the thread of its connection only. */
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* connection, const char* sql);
    ~SqliteStatement();

    bool isValid() const noexcept { return statement != nullptr; }

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, const juce::String& text);
    SqliteStatement& bind(int index, const void* bytes, int size);

    /** Runs to the next row: true while there is one. The result code of the last step is kept. */
    bool step();
    /** Steps once, for a statement without rows; true when it completed. */
    bool run();
    /** Ready to run again with new parameters. */
    void reset();

    std::int64_t integer(int column) const;
    juce::String text(int column) const;
    std::vector<std::uint8_t> blob(int column) const;

    /** The SQLite result code of the last step (SQLITE_ROW, SQLITE_DONE, or an error). */
    int getLastResult() const noexcept { return lastResult; }

    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

private:
    sqlite3_stmt* statement = nullptr;
    int lastResult = 0;
};
} // namespace solmira::collection
