#pragma once

#include "data/serialization/RecordBlockDeserializer.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"

namespace solmira::data
{
/** Rebuilds a octave tuning from its block (see TuneOctDataSerializer); the record is 36 bytes. */
class TuneOctDataDeserializer : public RecordBlockDeserializer<TuneOctData, TuneOctInformationXmlReaderWriter>
{
public:
    /** The octave tuning must outlive the deserializer. */
    explicit TuneOctDataDeserializer(TuneOctData& tuningToFill);
};
} // namespace solmira::data
