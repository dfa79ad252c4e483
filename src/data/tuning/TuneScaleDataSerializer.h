#pragma once

#include "data/tuning/TuneScaleData.h"

namespace solmira::data
{
/** Writes a scale tuning block: type "blvrTunS", a data section with the 384-byte record, then an
    information section with the scale information document and one NUL. Both sections carry the
    stored tag "blvrTunS"; their order tells them apart. */
class TuneScaleDataSerializer
{
public:
    /** The tuning must outlive the serializer. */
    explicit TuneScaleDataSerializer(const TuneScaleData& tuning);

    /** Appends the block to out. */
    void serialize(SerializedData& out) const;

private:
    const TuneScaleData& tuning;
};
} // namespace solmira::data
