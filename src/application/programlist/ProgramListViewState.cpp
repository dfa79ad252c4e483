/*
 * Holds the program list's find query and sort state and derives the shown rows from them.
 * setQuery and cycleSort change the state and then tell listeners. rowsFor keeps the library slots
 * the filter matches and, unless in slot order, has ProgramOrder sort them.
 */
#include "application/programlist/ProgramListViewState.h"

#include "application/programlist/ProgramOrder.h"

namespace solmira::application
{
void ProgramListViewState::setQuery(const juce::String& newQuery)
{
    // An unchanged query neither rebuilds the filter nor wakes listeners.
    if (newQuery == query)
        return;
    query = newQuery;
    filter = ProgramFilter(query);
    tellListeners();
}

void ProgramListViewState::cycleSort(int column)
{
    if (column != sortColumn)
        direction = Direction::ascending;
    else
        direction = direction == Direction::ascending    ? Direction::descending
                    : direction == Direction::descending ? Direction::slotOrder
                                                         : Direction::ascending;
    // Slot order keeps no column, so the next click on any column starts ascending. For example,
    // after three clicks on column 4 the column is 0, and a fourth click sorts column 4 ascending.
    sortColumn = direction == Direction::slotOrder ? 0 : column;
    tellListeners();
}

std::vector<int> ProgramListViewState::rowsFor(const data::LibraryData& library) const
{
    std::vector<int> rows;
    rows.reserve((std::size_t) data::LibraryData::programCount);
    for (int slot = 0; slot < data::LibraryData::programCount; ++slot)
        if (filter.isEmpty() || filter.matches(data::ProgramListTexts::of(library.program(slot), slot), slot))
            rows.push_back(slot);
    // Rows were gathered by ascending slot, so slot order needs no sort, and it is the order
    // ProgramOrder keeps for ties.
    if (direction == Direction::slotOrder)
        return rows;
    return ProgramOrder::sorted(library, std::move(rows), sortColumn, direction == Direction::descending);
}

void ProgramListViewState::tellListeners()
{
    callListeners([](ProgramListViewStateListener& listener) { listener.programListViewChanged(); });
}
} // namespace solmira::application
