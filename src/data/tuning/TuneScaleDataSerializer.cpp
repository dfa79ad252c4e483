#include "data/tuning/TuneScaleDataSerializer.h"

#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"

namespace x40718_data
{
TuneScaleDataSerializer::TuneScaleDataSerializer(const TuneScaleData& tuningToWrite)
    : tuning(tuningToWrite)
{
}

void TuneScaleDataSerializer::serialize(data::SerializedData& out) const
{
    using Tags = SerializedRecordTags;
    const data::RecordBlockFormat format({Tags::tuneScaleType, Tags::tuneScaleData, Tags::tuneScaleInformation});
    const auto& record = tuning.getRecord();
    format.write(out, record.data(), record.size(), TuneScaleInformationXmlReaderWriter::toText(tuning.information));
}
} // namespace x40718_data
