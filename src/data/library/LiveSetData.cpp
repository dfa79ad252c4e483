/*
 * Stores the four live sets as a fixed grid of entries and guards every read and write by
 * position. The block format is left to LiveSetDataSerializer and LiveSetDataDeserializer.
 */
#include "data/library/LiveSetData.h"

#include "data/library/LiveSetDataDeserializer.h"
#include "data/library/LiveSetDataSerializer.h"

namespace solmira::data
{
LiveSetData::LiveSetData()
{
    reset();
}

int LiveSetData::entry(int liveSet, int index) const noexcept
{
    // An out-of-range read answers as if the entry were empty, so callers never get a value from
    // outside the grid.
    if (!isValidPosition(liveSet, index))
        return emptyEntry;
    return entries[static_cast<std::size_t>(liveSet)][static_cast<std::size_t>(index)];
}

void LiveSetData::setEntry(int liveSet, int index, int value) noexcept
{
    if (isValidPosition(liveSet, index))
        entries[static_cast<std::size_t>(liveSet)][static_cast<std::size_t>(index)] = value;
}

void LiveSetData::reset() noexcept
{
    for (auto& liveSet : entries)
        liveSet.fill(emptyEntry);
}

bool LiveSetData::isValidPosition(int liveSet, int index) noexcept
{
    // Callers keep to the range; checking anyway keeps a stray position from reaching other memory.
    return liveSet >= 0 && liveSet < liveSetCount && index >= 0 && index < entriesPerLiveSet;
}

SerializedData& LiveSetData::serialize(SerializedData& out) const
{
    // out is cleared first because the serializer appends; without this the block would follow
    // whatever out already held.
    out.clear();
    LiveSetDataSerializer(*this).serialize(out);
    return out;
}

bool LiveSetData::deserialize(const SerializedData& in)
{
    // Only done counts as success; every other outcome, including a rejected document, gives
    // false.
    return LiveSetDataDeserializer(*this).deserialize(in) == LiveSetDataDeserializer::done;
}
} // namespace solmira::data
