#pragma once

#include "data/library/LiveSetData.h"
#include "data/serialization/SerializedData.h"

namespace solmira::data
{
/** Writes a live set block: type "smraLvsS" with one "smraLvsD" section holding the live set
    document and one NUL. */
class LiveSetDataSerializer
{
public:
    /** The live sets must outlive the serializer. */
    explicit LiveSetDataSerializer(const LiveSetData& liveSets);

    /** Appends the block to out. */
    void serialize(SerializedData& out) const;

private:
    const LiveSetData& liveSets;
};
} // namespace solmira::data
