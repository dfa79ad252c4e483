#include "application/programlist/ProgramListViewState.h"

#include <algorithm>

namespace solmira::application
{
namespace
{
/** The text a column sorts by; liked programs come first in ascending order. */
juce::String sortKey(const data::ProgramListTexts& texts, int column)
{
    switch (column)
    {
    case ProgramListViewState::nameColumn:
        return texts.name;
    case ProgramListViewState::categoryColumn:
        return texts.category;
    case ProgramListViewState::likeColumn:
        return texts.like == "@" ? "0" : "1";
    case ProgramListViewState::timbreColumn:
        return texts.timbre;
    case ProgramListViewState::vco1Column:
        return texts.vco1;
    case ProgramListViewState::vco2Column:
        return texts.vco2;
    case ProgramListViewState::multiColumn:
        return texts.multi;
    case ProgramListViewState::microtuningColumn:
        return texts.microtuning;
    default:
        return {};
    }
}
} // namespace

void ProgramListViewState::setQuery(const juce::String& newQuery)
{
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
    sortColumn = direction == Direction::slotOrder ? 0 : column;
    tellListeners();
}

std::vector<int> ProgramListViewState::rowsFor(const data::LibraryData& library) const
{
    struct Shown
    {
        int slot;
        juce::String key;
    };
    std::vector<Shown> shown;
    shown.reserve((std::size_t) data::LibraryData::programCount);
    const auto sorted = direction != Direction::slotOrder && sortColumn != numberColumn;
    for (int slot = 0; slot < data::LibraryData::programCount; ++slot)
    {
        if (filter.isEmpty() && !sorted)
        {
            shown.push_back({slot, {}});
            continue;
        }
        const auto texts = data::ProgramListTexts::of(library.program(slot), slot);
        if (filter.matches(texts, slot))
            shown.push_back({slot, sorted ? sortKey(texts, sortColumn) : juce::String()});
    }
    const auto descending = direction == Direction::descending;
    // Equal keys keep slot order, in either direction.
    std::stable_sort(shown.begin(), shown.end(),
                     [descending, sorted](const Shown& a, const Shown& b)
                     {
                         if (!sorted)
                             return descending && a.slot > b.slot;
                         const auto order = a.key.compareNatural(b.key);
                         return descending ? order > 0 : order < 0;
                     });
    std::vector<int> rows;
    rows.reserve(shown.size());
    for (const auto& entry : shown)
        rows.push_back(entry.slot);
    return rows;
}

void ProgramListViewState::tellListeners()
{
    callListeners([](ProgramListViewStateListener& listener) { listener.programListViewChanged(); });
}
} // namespace solmira::application
