/*
 * Reads a stored scale tuning block back into the given TuneScaleData by handing
 * RecordBlockDeserializer the three scale tuning tags.
 */
#include "data/tuning/TuneScaleDataDeserializer.h"

#include "data/serialization/SerializedRecordTags.h"

namespace solmira::data
{
TuneScaleDataDeserializer::TuneScaleDataDeserializer(TuneScaleData& tuningToFill)
    : RecordBlockDeserializer(tuningToFill, {SerializedRecordTags::tuneScaleType, SerializedRecordTags::tuneScaleData,
                                             SerializedRecordTags::tuneScaleInformation})
{
}
} // namespace solmira::data
