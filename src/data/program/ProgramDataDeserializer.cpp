#include "data/program/ProgramDataDeserializer.h"

#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"

namespace x40718_data
{
ProgramDataDeserializer::ProgramDataDeserializer(ProgramData& programToFill)
    : program(programToFill)
{
}

int ProgramDataDeserializer::deserialize(const data::SerializedData& in)
{
    using Tags = SerializedRecordTags;
    const data::RecordBlockFormat format({Tags::programType, Tags::programData, Tags::programInformation});

    data::RecordBlockFormat::Target target;
    target.resetRecord = [this] { program.initialize(); };
    target.setRecord = [this](const void* bytes, std::size_t size) { program.setRecord(bytes, size); };
    target.readInformation = [this](const juce::XmlElement& root)
    { return ProgramInformationXmlReaderWriter::read(root, program.information); };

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
