/*
 * Writes an octave tuning block by handing its record and information document to a
 * RecordBlockFormat built with the three octave tuning tags.
 */
#include "data/tuning/TuneOctDataSerializer.h"

#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"

namespace solmira::data
{
TuneOctDataSerializer::TuneOctDataSerializer(const TuneOctData& tuningToWrite)
    : tuning(tuningToWrite)
{
}

void TuneOctDataSerializer::serialize(SerializedData& out) const
{
    using Tags = SerializedRecordTags;
    const RecordBlockFormat format({Tags::tuneOctType, Tags::tuneOctData, Tags::tuneOctInformation});
    const auto& record = tuning.getRecord();
    // The record goes in as raw bytes; the information is first turned into its document text.
    format.write(out, record.data(), record.size(), TuneOctInformationXmlReaderWriter::toText(tuning.information));
}
} // namespace solmira::data
