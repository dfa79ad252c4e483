#pragma once

#include "application/programlist/ProgramFilter.h"
#include "application/programlist/ProgramListColumnIds.h"
#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "data/library/LibraryData.h"

#include <juce_events/juce_events.h>

#include <vector>

namespace solmira::application
{
/** Hears that the program list's filter or sort changed. */
class ProgramListViewStateListener
{
public:
    virtual ~ProgramListViewStateListener() = default;
    /** Called on the message thread, at once. */
    virtual void programListViewChanged() = 0;
};

/** How the program list shows the library: the programs the find field's words match, in slot
    order or sorted by a column. The library's own order is never touched. Message thread only. */
class ProgramListViewState : public base::Singleton<ProgramListViewState>,
                             public base::ListenerHolder<ProgramListViewStateListener>,
                             public juce::DeletedAtShutdown,
                             public ProgramListColumnIds
{
public:
    enum class Direction
    {
        slotOrder,
        ascending,
        descending
    };

    void setQuery(const juce::String& query);
    const juce::String& getQuery() const noexcept { return query; }
    bool isFiltered() const noexcept { return !filter.isEmpty(); }

    /** A click on the header of column: sorted ascending by it, again descending, a third time
        back to slot order. A click on another column starts over with it ascending. */
    void cycleSort(int column);
    int getSortColumn() const noexcept { return sortColumn; }
    Direction getSortDirection() const noexcept { return direction; }

    /** Rows in slot order with every program shown: what reordering by drag needs. */
    bool showsSlotOrder() const noexcept
    {
        return !isFiltered() &&
               (direction == Direction::slotOrder || (sortColumn == numberColumn && direction == Direction::ascending));
    }

    /** The programs the list shows, in order: row r shows program rows[r]. */
    std::vector<int> rowsFor(const data::LibraryData& library) const;

private:
    void tellListeners();

    juce::String query;
    ProgramFilter filter;
    int sortColumn = 0;
    Direction direction = Direction::slotOrder;
};
} // namespace solmira::application
