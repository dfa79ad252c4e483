#pragma once

#include "data/library/LibraryData.h"

namespace solmira::data
{
/** Writes a library block: type "smraLibD" with 500 "smraLibP" sections, each a whole program block
    (slot 0 first), one "smraLibF" section with the live set block, then six "blvrLibTS" sections
    with the user scale tuning blocks and six "blvrLibTO" sections with the user octave tuning
    blocks, slot 0 first. Both tuning tags are stored as "blvrLibT".
*/
class LibraryDataSerializer
{
public:
    /** The library must outlive the serializer. */
    explicit LibraryDataSerializer(const LibraryData& library);

    /** Appends the block to out. */
    void serialize(SerializedData& out) const;

private:
    const LibraryData& library;
};
} // namespace solmira::data
