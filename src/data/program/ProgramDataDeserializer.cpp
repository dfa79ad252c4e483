/*
 * Ties a program to the generic record-block reader using the program type, record and information
 * tags, which are the same three tags ProgramDataSerializer writes.
 */
#include "data/program/ProgramDataDeserializer.h"

#include "data/serialization/SerializedRecordTags.h"

namespace solmira::data
{
ProgramDataDeserializer::ProgramDataDeserializer(ProgramData& programToFill)
    : RecordBlockDeserializer(programToFill, {SerializedRecordTags::programType, SerializedRecordTags::programData,
                                              SerializedRecordTags::programInformation})
{
}
} // namespace solmira::data
