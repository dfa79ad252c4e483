#pragma once

#include "data/program/ProgramData.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/RecordBlockDeserializer.h"

namespace solmira::data
{
/** Rebuilds a program from its block (see ProgramDataSerializer); the record is 336 bytes. */
class ProgramDataDeserializer : public RecordBlockDeserializer<ProgramData, ProgramInformationXmlReaderWriter>
{
public:
    /** The program must outlive the deserializer. */
    explicit ProgramDataDeserializer(ProgramData& programToFill);
};
} // namespace solmira::data
