/*
 * Finds duplicates of a library's programs in two ways. Within the library, it groups the
 * non-empty slots whose records reduce to the same sound. Against the collection, it looks each
 * slot's record up and checks whether the collection has ever recorded it under the slot's name.
 * Slots equal to the initial record count as empty and are skipped in both.
 */
#include "collection/CollectionDuplicates.h"

#include "collection/SoundFingerprint.h"
#include "collection/SoundLookup.h"
#include "collection/SqliteStatement.h"

#include <map>

namespace solmira::collection
{
namespace
{
bool isEmptySlot(const data::ProgramData& program)
{
    return program.getRecord() == data::ProgramRecordLayout::initialRecord();
}
} // namespace

std::vector<std::vector<int>> CollectionDuplicates::within(const data::LibraryData& library)
{
    // A map node's vector stays in place as the map grows, so order can keep pointers to them and
    // list groups by first slot rather than by key order.
    std::map<SoundFingerprint::Record, std::vector<int>> slotsOfSound;
    std::vector<const std::vector<int>*> order;
    for (int slot = 0; slot < data::LibraryData::programCount; ++slot)
    {
        const auto& program = library.program(slot);
        if (isEmptySlot(program))
            continue;
        auto& slots = slotsOfSound[SoundFingerprint::soundOf(program.getRecord())];
        // An empty vector means this is the sound's first slot; for example, slots 3, 7 and 12 of
        // one sound give the group {3, 7, 12} at slot 3's place.
        if (slots.empty())
            order.push_back(&slots);
        slots.push_back(slot);
    }
    std::vector<std::vector<int>> groups;
    for (const auto* slots : order)
        if (slots->size() > 1)
            groups.push_back(*slots);
    return groups;
}

std::vector<CollectionDuplicates::KnownElsewhere>
CollectionDuplicates::underOtherNames(CollectionDatabase& database, const data::LibraryData& library)
{
    SoundLookup lookup(database);
    SqliteStatement seenAs(database.getConnection(), "SELECT 1 FROM names WHERE sound_id = ?1 AND name = ?2");
    SqliteStatement shownAs(database.getConnection(), "SELECT name FROM sounds WHERE id = ?1");
    std::vector<KnownElsewhere> known;
    for (int slot = 0; slot < data::LibraryData::programCount; ++slot)
    {
        const auto& program = library.program(slot);
        if (isEmptySlot(program))
            continue;
        const auto found = lookup.find(program.getRecord());
        if (!found.has_value())
            continue;
        // Names are compared without trailing spaces; both statements are reset after each slot so
        // that they can be bound again.
        seenAs.bind(1, found->id).bind(2, program.getName().trimEnd());
        const auto sameName = seenAs.step();
        seenAs.reset();
        if (sameName)
            continue;
        shownAs.bind(1, found->id);
        if (shownAs.step())
            known.push_back({slot, found->id, shownAs.text(0)});
        shownAs.reset();
    }
    return known;
}
} // namespace solmira::collection
