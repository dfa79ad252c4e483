#include "data/tuning/TuneOctDataSerializer.h"

#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"

namespace x40718_data
{
TuneOctDataSerializer::TuneOctDataSerializer(const TuneOctData& tuningToWrite)
    : tuning(tuningToWrite)
{
}

void TuneOctDataSerializer::serialize(data::SerializedData& out) const
{
    using Tags = SerializedRecordTags;
    const data::RecordBlockFormat format({Tags::tuneOctType, Tags::tuneOctData, Tags::tuneOctInformation});
    const auto& record = tuning.getRecord();
    format.write(out, record.data(), record.size(), TuneOctInformationXmlReaderWriter::toText(tuning.information));
}
} // namespace x40718_data
