/*
 * Builds the scale and octave tuning deserializers by handing RecordBlockDeserializer the block
 * tags that TuningKind gives each tuning type.
 */
#include "data/tuning/TuningDataDeserializer.h"

namespace solmira::data
{
template <class Tuning>
TuningDataDeserializer<Tuning>::TuningDataDeserializer(Tuning& tuningToFill)
    : RecordBlockDeserializer<Tuning, TuningInformationXmlReaderWriter<Tuning>>(tuningToFill,
                                                                                TuningKind<Tuning>::blockTags)
{
}

// Pairs with the header's extern declarations, so only this file instantiates the two kinds.
template class TuningDataDeserializer<TuneScaleData>;
template class TuningDataDeserializer<TuneOctData>;
} // namespace solmira::data
