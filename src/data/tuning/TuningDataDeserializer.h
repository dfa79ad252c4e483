#pragma once

#include "data/serialization/RecordBlockDeserializer.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "data/tuning/TuningInformationXmlReaderWriter.h"

namespace solmira::data
{
/** Rebuilds a user tuning from its block (see TuningDataSerializer); the record is 384 bytes for a
    scale tuning, 36 for an octave tuning. Instantiated for TuneScaleData and TuneOctData only. */
template <class Tuning>
class TuningDataDeserializer : public RecordBlockDeserializer<Tuning, TuningInformationXmlReaderWriter<Tuning>>
{
public:
    /** The tuning must outlive the deserializer. */
    explicit TuningDataDeserializer(Tuning& tuningToFill);
};

extern template class TuningDataDeserializer<TuneScaleData>;
extern template class TuningDataDeserializer<TuneOctData>;

using TuneScaleDataDeserializer = TuningDataDeserializer<TuneScaleData>;
using TuneOctDataDeserializer = TuningDataDeserializer<TuneOctData>;
} // namespace solmira::data
