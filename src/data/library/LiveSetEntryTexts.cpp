/*
 * Turns an entry value into display texts, using programOf as the single test of whether an entry
 * names a program.
 */
#include "data/library/LiveSetEntryTexts.h"

namespace solmira::data
{
std::optional<int> LiveSetEntryTexts::programOf(int entryValue) noexcept
{
    if (entryValue < 0 || entryValue >= LiveSetData::emptyEntry)
        return std::nullopt;
    return entryValue;
}

LiveSetEntryTexts LiveSetEntryTexts::of(const LibraryData& library, int liveSet, int index)
{
    const auto program = programOf(library.liveSets().entry(liveSet, index));
    if (!program)
        return {emptyNumber, emptyName};
    // Slot 6 shows as "007": the number is one-based and padded with zeros to three digits.
    return {juce::String(*program + 1).paddedLeft('0', 3), library.program(*program).getName()};
}
} // namespace solmira::data
