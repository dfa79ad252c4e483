#pragma once

#include "data/library/FavoriteData.h"
#include "data/serialization/SerializedData.h"

namespace x40718_data
{
/** Writes a live set block: type "smraLvsS" with one "smraLvsD" section holding the live set
    document and one NUL. */
class FavoriteDataSerializer
{
public:
    /** The live sets must outlive the serializer. */
    explicit FavoriteDataSerializer(const FavoriteData& liveSets);

    /** Appends the block to out. */
    void serialize(data::SerializedData& out) const;

private:
    const FavoriteData& liveSets;
};
} // namespace x40718_data
