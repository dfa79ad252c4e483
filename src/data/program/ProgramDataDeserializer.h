#pragma once

#include "data/program/ProgramData.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/RecordBlockDeserializer.h"

namespace x40718_data
{
/** Rebuilds a program from its block (see ProgramDataSerializer); the record is 336 bytes. */
class ProgramDataDeserializer : public data::RecordBlockDeserializer<ProgramData, ProgramInformationXmlReaderWriter>
{
public:
    /** The program must outlive the deserializer. */
    explicit ProgramDataDeserializer(ProgramData& programToFill);
};
} // namespace x40718_data
