#include "data/tuning/TuneScaleDataDeserializer.h"

#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"

namespace x40718_data
{
TuneScaleDataDeserializer::TuneScaleDataDeserializer(TuneScaleData& tuningToFill)
    : tuning(tuningToFill)
{
}

int TuneScaleDataDeserializer::deserialize(const data::SerializedData& in)
{
    using Tags = SerializedRecordTags;
    const data::RecordBlockFormat format({Tags::tuneScaleType, Tags::tuneScaleData, Tags::tuneScaleInformation});

    data::RecordBlockFormat::Target target;
    target.resetRecord = [this] { tuning.initialize(); };
    target.setRecord = [this](const void* bytes, std::size_t size) { tuning.setRecord(bytes, size); };
    target.readInformation = [this](const juce::XmlElement& root)
    { return TuneScaleInformationXmlReaderWriter::read(root, tuning.information); };

    switch (format.read(in, target))
    {
    case data::RecordBlockFormat::Outcome::done:
        return done;
    case data::RecordBlockFormat::Outcome::typeTagDiffers:
        return typeTagDiffers;
    case data::RecordBlockFormat::Outcome::blockUnreadable:
        return blockUnreadable;
    case data::RecordBlockFormat::Outcome::informationRejected:
        return informationRejected;
    }
    return blockUnreadable;
}
} // namespace x40718_data
