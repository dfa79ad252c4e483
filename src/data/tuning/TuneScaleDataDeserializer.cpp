#include "data/tuning/TuneScaleDataDeserializer.h"

#include "data/serialization/SerializedRecordTags.h"

namespace x40718_data
{
TuneScaleDataDeserializer::TuneScaleDataDeserializer(TuneScaleData& tuningToFill)
    : RecordBlockDeserializer(tuningToFill, {SerializedRecordTags::tuneScaleType, SerializedRecordTags::tuneScaleData,
                                             SerializedRecordTags::tuneScaleInformation})
{
}
} // namespace x40718_data
