#pragma once

#include "data/library/LibraryData.h"

#include <optional>

namespace solmira::data
{
/** The texts of one live set entry as the live set view shows them: the program's number
    (one-based, three digits) and name, or "---" and "------" for an entry that points to no
    program. Every view of the live sets (the live set view, the command line) takes them from here
    so that they agree.
*/
struct LiveSetEntryTexts
{
    static constexpr const char* emptyNumber = "---";
    static constexpr const char* emptyName = "------";

    /** The library program slot an entry value points to, or nothing when it points to none:
        LiveSetData::emptyEntry and every value above it, and negative values, which a live set
        document can hold ("-1") but which name no program either. */
    static std::optional<int> programOf(int entryValue) noexcept;

    /** The texts of entry index (0 to 7) of live set liveSet (0 to 3) of library. */
    static LiveSetEntryTexts of(const LibraryData& library, int liveSet, int index);

    juce::String number;
    juce::String name;
};
} // namespace solmira::data
