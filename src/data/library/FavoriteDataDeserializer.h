#pragma once

#include "data/library/FavoriteData.h"
#include "data/serialization/SerializedData.h"

namespace x40718_data
{
/** Rebuilds the live sets from a live set block (see FavoriteDataSerializer). On a matching type
    tag every entry is first reset to empty; each "smraLvsD" section is then read as a live set
    document. */
class FavoriteDataDeserializer
{
public:
    enum Outcome
    {
        done = 0,
        typeTagDiffers = 1,
        documentRejected = 2,
        blockUnreadable = 3
    };

    /** The live sets must outlive the deserializer. */
    explicit FavoriteDataDeserializer(FavoriteData& liveSets);

    /** One of Outcome. With typeTagDiffers or blockUnreadable the live sets are untouched. */
    int deserialize(const data::SerializedData& in);

private:
    FavoriteData& liveSets;
};
} // namespace x40718_data
