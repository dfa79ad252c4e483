#include "data/program/ProgramDataDeserializer.h"

#include "data/serialization/SerializedRecordTags.h"

namespace x40718_data
{
ProgramDataDeserializer::ProgramDataDeserializer(ProgramData& programToFill)
    : RecordBlockDeserializer(programToFill, {SerializedRecordTags::programType, SerializedRecordTags::programData,
                                              SerializedRecordTags::programInformation})
{
}
} // namespace x40718_data
