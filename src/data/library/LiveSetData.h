#pragma once

#include "data/serialization/Data.h"
#include "data/serialization/SerializableData.h"
#include <juce_core/juce_core.h>

#include <array>

namespace solmira::data
{
/** The four live sets of eight entries ("LIVE SET A" to "LIVE SET D"), live set 0 first.

    An entry holds the number of a library program slot, 0 to 499, or emptyEntry. Message thread
    only.
*/
class LiveSetData : public Data, public SerializableData
{
public:
    static constexpr int liveSetCount = 4;
    static constexpr int entriesPerLiveSet = 8;
    /** Marks an empty entry: one past the last library program slot. */
    static constexpr int emptyEntry = 500;

    /** Every entry starts empty. */
    LiveSetData();

    /** The entry, or emptyEntry when liveSet is not 0 to 3 or index not 0 to 7. */
    int entry(int liveSet, int index) const noexcept;

    /** Stores the value; a position outside the live sets is ignored. */
    void setEntry(int liveSet, int index, int value) noexcept;

    /** Every entry becomes empty. */
    void reset() noexcept;

    /** Writes the live set block (LiveSetDataSerializer) into out and returns it. */
    SerializedData& serialize(SerializedData& out) const override;
    /** Rebuilds the live sets from the live set block; true on success (see LiveSetDataDeserializer). */
    bool deserialize(const SerializedData& in) override;

private:
    static bool isValidPosition(int liveSet, int index) noexcept;

    std::array<std::array<juce::int32, entriesPerLiveSet>, liveSetCount> entries;
};
} // namespace solmira::data
