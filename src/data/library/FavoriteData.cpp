/*
 * Keeps four live sets of eight program numbers in a fixed grid. Every read and write checks the
 * position first, so a bad position reads as emptyEntry and writes nothing. Serialization passes
 * the work to the live set block serializer and deserializer.
 */
#include "data/library/FavoriteData.h"

#include "data/library/FavoriteDataDeserializer.h"
#include "data/library/FavoriteDataSerializer.h"

namespace x40718_data
{
FavoriteData::FavoriteData()
{
    // A new object must read as all empty before anything is deserialized into it.
    reset();
}

int FavoriteData::entry(int liveSet, int index) const noexcept
{
    if (!isValidPosition(liveSet, index))
        return emptyEntry;
    return entries[static_cast<std::size_t>(liveSet)][static_cast<std::size_t>(index)];
}

void FavoriteData::setEntry(int liveSet, int index, int value) noexcept
{
    if (isValidPosition(liveSet, index))
        entries[static_cast<std::size_t>(liveSet)][static_cast<std::size_t>(index)] = value;
}

void FavoriteData::reset() noexcept
{
    for (auto& liveSet : entries)
        liveSet.fill(emptyEntry);
}

bool FavoriteData::isValidPosition(int liveSet, int index) noexcept
{
    // Callers keep to the range; checking anyway keeps a stray position from reaching other memory.
    return liveSet >= 0 && liveSet < liveSetCount && index >= 0 && index < entriesPerLiveSet;
}

data::SerializedData& FavoriteData::serialize(data::SerializedData& out) const
{
    // Clears out first, so the result holds only this block and none of its earlier contents.
    out.clear();
    FavoriteDataSerializer(*this).serialize(out);
    return out;
}

bool FavoriteData::deserialize(const data::SerializedData& in)
{
    // Any outcome but done counts as failure, including a rejected document that came after the
    // entries were reset.
    return FavoriteDataDeserializer(*this).deserialize(in) == FavoriteDataDeserializer::done;
}
} // namespace x40718_data
