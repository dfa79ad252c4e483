/*
 * Writes a program as a record block made of the three program tags, the raw record bytes and the
 * program information document text.
 */
#include "data/program/ProgramDataSerializer.h"

#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"

namespace solmira::data
{
ProgramDataSerializer::ProgramDataSerializer(const ProgramData& programToWrite)
    : program(programToWrite)
{
}

void ProgramDataSerializer::serialize(SerializedData& out) const
{
    using Tags = SerializedRecordTags;
    const RecordBlockFormat format({Tags::programType, Tags::programData, Tags::programInformation});
    const auto& record = program.getRecord();
    // The length comes from the record array, so all 336 bytes go out; ProgramDataDeserializer
    // passes its base the same three tags in the same order.
    format.write(out, record.data(), record.size(), ProgramInformationXmlReaderWriter::toText(program.information));
}
} // namespace solmira::data
