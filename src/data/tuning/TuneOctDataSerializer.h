#pragma once

#include "data/tuning/TuneOctData.h"

namespace solmira::data
{
/** Writes a octave tuning block: type "blvrTunO", a data section with the 36-byte record, then an
    information section with the octave information document and one NUL. Both sections carry the
    stored tag "blvrTunO"; their order tells them apart. */
class TuneOctDataSerializer
{
public:
    /** The tuning must outlive the serializer. */
    explicit TuneOctDataSerializer(const TuneOctData& tuning);

    /** Appends the block to out. */
    void serialize(SerializedData& out) const;

private:
    const TuneOctData& tuning;
};
} // namespace solmira::data
