/*
 * Appends a scale tuning as one record block: the 384-byte record as the data section and the
 * scale information document as the information section.
 */
#include "data/tuning/TuneScaleDataSerializer.h"

#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"

namespace solmira::data
{
TuneScaleDataSerializer::TuneScaleDataSerializer(const TuneScaleData& tuningToWrite)
    : tuning(tuningToWrite)
{
}

void TuneScaleDataSerializer::serialize(SerializedData& out) const
{
    using Tags = SerializedRecordTags;
    // These are the same three tags TuneScaleDataDeserializer expects, so a block written here
    // reads back there.
    const RecordBlockFormat format({Tags::tuneScaleType, Tags::tuneScaleData, Tags::tuneScaleInformation});
    const auto& record = tuning.getRecord();
    format.write(out, record.data(), record.size(), TuneScaleInformationXmlReaderWriter::toText(tuning.information));
}
} // namespace solmira::data
