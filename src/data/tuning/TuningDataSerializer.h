#pragma once

#include "data/serialization/SerializedData.h"
#include "data/tuning/TuningKind.h"

namespace solmira::data
{
/** Writes a user tuning block: the type tag ("blvrTunS" scale, "blvrTunO" octave), a data section
    with the record (384 or 36 bytes), then an information section with the information document
    and one NUL. Both sections carry the type tag once stored; their order tells them apart.
    Instantiated for TuneScaleData and TuneOctData only.
*/
template <class Tuning> class TuningDataSerializer
{
public:
    /** The tuning must outlive the serializer. */
    explicit TuningDataSerializer(const Tuning& tuning);

    /** Appends the block to out. */
    void serialize(SerializedData& out) const;

private:
    const Tuning& tuning;
};

extern template class TuningDataSerializer<TuneScaleData>;
extern template class TuningDataSerializer<TuneOctData>;

using TuneScaleDataSerializer = TuningDataSerializer<TuneScaleData>;
using TuneOctDataSerializer = TuningDataSerializer<TuneOctData>;
} // namespace solmira::data
