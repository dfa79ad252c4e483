/*
 * Copies sounds out of the collection, looked up by id, into the program slots of a library or a
 * preset. Both paths share one template that fills slots in order until the ids or the slots run
 * out.
 */
#include "collection/CollectionExport.h"

namespace solmira::collection
{
namespace
{
/** Puts the sounds into the slots that slotOf gives, from 0; the count put in. */
template <class SlotOf>
int intoSlots(CollectionSearch& search, const std::vector<std::int64_t>& ids, int slots, SlotOf slotOf)
{
    int filled = 0;
    for (const auto id : ids)
    {
        // Once every slot is filled, the ids that are left are never looked up.
        if (filled == slots)
            break;
        // An id whose sound is gone takes no slot, so later sounds move up: ids 7, 9 and 12 with 9
        // gone fill slots 0 and 1.
        if (auto program = search.program(id))
            slotOf(filled++) = std::move(*program);
    }
    return filled;
}
} // namespace

int CollectionExport::intoLibrary(CollectionSearch& search, const std::vector<std::int64_t>& ids,
                                  data::LibraryData& library)
{
    return intoSlots(search, ids, data::LibraryData::programCount,
                     [&](int slot) -> data::ProgramData& { return library.program(slot); });
}

int CollectionExport::intoPreset(CollectionSearch& search, const std::vector<std::int64_t>& ids,
                                 data::PresetData& preset)
{
    const auto filled = intoSlots(search, ids, data::PresetData::programCount,
                                  [&](int slot) -> data::ProgramData& { return preset.program(slot); });
    // The preset's own program count is set to the slots filled. The library path sets no count.
    preset.information.numOfProg = filled;
    return filled;
}
} // namespace solmira::collection
