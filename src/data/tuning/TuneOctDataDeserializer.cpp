#include "data/tuning/TuneOctDataDeserializer.h"

#include "data/serialization/SerializedRecordTags.h"

namespace x40718_data
{
TuneOctDataDeserializer::TuneOctDataDeserializer(TuneOctData& tuningToFill)
    : RecordBlockDeserializer(tuningToFill, {SerializedRecordTags::tuneOctType, SerializedRecordTags::tuneOctData,
                                             SerializedRecordTags::tuneOctInformation})
{
}
} // namespace x40718_data
