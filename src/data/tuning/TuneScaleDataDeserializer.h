#pragma once

#include "data/serialization/RecordBlockDeserializer.h"
#include "data/tuning/TuneScaleData.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"

namespace solmira::data
{
/** Rebuilds a scale tuning from its block (see TuneScaleDataSerializer); the record is 384 bytes. */
class TuneScaleDataDeserializer : public RecordBlockDeserializer<TuneScaleData, TuneScaleInformationXmlReaderWriter>
{
public:
    /** The scale tuning must outlive the deserializer. */
    explicit TuneScaleDataDeserializer(TuneScaleData& tuningToFill);
};
} // namespace solmira::data
