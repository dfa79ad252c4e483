#pragma once

#include "data/serialization/SerializedData.h"

namespace solmira::data
{
/** A record that can turn itself into a serialized block of tagged sections and rebuild itself
    from one. Implemented beside Data by the records that travel as blocks.
*/
class SerializableData
{
public:
    virtual ~SerializableData() = default;

    /** Clears out, writes the record's block into it and returns it. */
    virtual SerializedData& serialize(SerializedData& out) const = 0;

    /** Rebuilds the record from a block; true on success. The block is untrusted. A block of
        another record type or an unreadable block leaves the record unchanged; a block that fails
        in a later section leaves the record with the sections before it applied.
    */
    virtual bool deserialize(const SerializedData& in) = 0;

protected:
    SerializableData() = default;
    SerializableData(const SerializableData&) = default;
    SerializableData& operator=(const SerializableData&) = default;
};
} // namespace solmira::data
