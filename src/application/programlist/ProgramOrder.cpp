/*
 * Sorts program slots by a list column. The number column compares slot numbers directly. Every
 * other column builds one text key per slot from ProgramListTexts and orders the keys by natural
 * comparison in a stable sort.
 */
#include "application/programlist/ProgramOrder.h"

#include "application/programlist/ProgramListColumnIds.h"

#include <algorithm>

namespace solmira::application::ProgramOrder
{
juce::String sortKey(const data::ProgramListTexts& texts, int column)
{
    // Column c reads keys[c - 1], so column 2 sorts by name and column 5 by timbre.
    const juce::String* keys[] = {nullptr,     &texts.name, &texts.category, nullptr,           &texts.timbre,
                                  &texts.vco1, &texts.vco2, &texts.multi,    &texts.microtuning};
    if (column == ProgramListColumnIds::likeColumn)
        return texts.like == "@" ? "0" : "1";
    const auto index = column - 1;
    // A column outside the table, or on a null entry, gets an empty key, so all its slots tie and
    // keep their input order.
    return index >= 0 && index < (int) std::size(keys) && keys[index] != nullptr ? *keys[index] : juce::String();
}

std::vector<int> sorted(const data::LibraryData& library, std::vector<int> slots, int column, bool descending)
{
    if (column == ProgramListColumnIds::numberColumn)
    {
        std::sort(slots.begin(), slots.end(), [descending](int a, int b) { return descending ? a > b : a < b; });
        return slots;
    }
    std::vector<std::pair<juce::String, int>> keyed;
    keyed.reserve(slots.size());
    for (const auto slot : slots)
        keyed.emplace_back(sortKey(data::ProgramListTexts::of(library.program(slot), slot), column), slot);
    // The sort is stable, and descending tests order > 0 rather than reversing the result, so
    // equal keys keep their input order in both directions.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [descending](const auto& a, const auto& b)
                     {
                         const auto order = a.first.compareNatural(b.first);
                         return descending ? order > 0 : order < 0;
                     });
    // keyed holds one pair per slot in sorted order, so its slots are written back in place.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = keyed[i].second;
    return slots;
}
} // namespace solmira::application::ProgramOrder
