#pragma once

#include "data/serialization/Data.h"
#include "data/serialization/SerializableData.h"
#include <juce_core/juce_core.h>

#include <array>

namespace x40718_data
{
/** The four live sets of eight entries ("LIVE SET A" to "LIVE SET D"), live set 0 first.

    An entry holds the number of a library program slot, 0 to 499, or emptyEntry. Message thread
    only.
*/
class FavoriteData : public data::Data, public data::SerializableData
{
public:
    static constexpr int liveSetCount = 4;
    static constexpr int entriesPerLiveSet = 8;
    /** Marks an empty entry: one past the last library program slot. */
    static constexpr int emptyEntry = 500;

    /** Every entry starts empty. */
    FavoriteData();

    /** The entry, or emptyEntry when liveSet is not 0 to 3 or index not 0 to 7. */
    int entry(int liveSet, int index) const noexcept;

    /** Stores the value; a position outside the live sets is ignored. */
    void setEntry(int liveSet, int index, int value) noexcept;

    /** Every entry becomes empty. */
    void reset() noexcept;

    /** Writes the live set block (FavoriteDataSerializer) into out and returns it. */
    data::SerializedData& serialize(data::SerializedData& out) const override;
    /** Rebuilds the live sets from the live set block; true on success (see FavoriteDataDeserializer). */
    bool deserialize(const data::SerializedData& in) override;

private:
    static bool isValidPosition(int liveSet, int index) noexcept;

    std::array<std::array<juce::int32, entriesPerLiveSet>, liveSetCount> entries;
};
} // namespace x40718_data
