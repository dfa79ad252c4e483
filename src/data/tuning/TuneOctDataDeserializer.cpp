/*
 * Sets up the generic record block reader with the octave tuning's type, data and information
 * tags.
 */
#include "data/tuning/TuneOctDataDeserializer.h"

#include "data/serialization/SerializedRecordTags.h"

namespace solmira::data
{
TuneOctDataDeserializer::TuneOctDataDeserializer(TuneOctData& tuningToFill)
    : RecordBlockDeserializer(tuningToFill, {SerializedRecordTags::tuneOctType, SerializedRecordTags::tuneOctData,
                                             SerializedRecordTags::tuneOctInformation})
{
}
} // namespace solmira::data
