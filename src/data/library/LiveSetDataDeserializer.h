#pragma once

#include "data/library/LiveSetData.h"
#include "data/serialization/SerializedData.h"

namespace solmira::data
{
/** Rebuilds the live sets from a live set block (see LiveSetDataSerializer). On a matching type
    tag every entry is first reset to empty; each "smraLvsD" section is then read as a live set
    document. */
class LiveSetDataDeserializer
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
    explicit LiveSetDataDeserializer(LiveSetData& liveSets);

    /** One of Outcome. With typeTagDiffers or blockUnreadable the live sets are untouched. */
    int deserialize(const SerializedData& in);

private:
    LiveSetData& liveSets;
};
} // namespace solmira::data
