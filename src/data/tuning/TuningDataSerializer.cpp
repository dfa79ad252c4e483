/*
 * Writes a user tuning as one record block: TuningKind picks the tags, the tuning supplies its
 * record, and its information becomes the text of the information section.
 */
#include "data/tuning/TuningDataSerializer.h"

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "data/tuning/TuningInformationXmlReaderWriter.h"

namespace solmira::data
{
template <class Tuning>
TuningDataSerializer<Tuning>::TuningDataSerializer(const Tuning& tuningToWrite)
    : tuning(tuningToWrite)
{
}

template <class Tuning> void TuningDataSerializer<Tuning>::serialize(SerializedData& out) const
{
    // The same blockTags feed TuningDataDeserializer, which keeps written and read blocks in step
    // for both tuning types.
    const RecordBlockFormat format(TuningKind<Tuning>::blockTags);
    const auto& record = tuning.getRecord();
    format.write(out, record.data(), record.size(),
                 TuningInformationXmlReaderWriter<Tuning>::toText(tuning.information));
}

template class TuningDataSerializer<TuneScaleData>;
template class TuningDataSerializer<TuneOctData>;
} // namespace solmira::data
