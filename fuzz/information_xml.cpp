// The information documents and the live set document, each reader on the same text.
#include "FuzzInput.h"
#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/tuning/TuningInformationXmlReaderWriter.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Stored documents reach the readers through the decoder, which reads malformed UTF-8 as Latin-1.
    const auto text = solmira::data::XmlTextFormat::decode(data, size);
    solmira::data::ProgramInformation program;
    solmira::data::ProgramInformationXmlReaderWriter::readText(text, program);
    solmira::data::TuneScaleInformation scale;
    solmira::data::TuneScaleInformationXmlReaderWriter::readText(text, scale);
    solmira::data::TuneOctInformation octave;
    solmira::data::TuneOctInformationXmlReaderWriter::readText(text, octave);
    solmira::data::PresetInformation preset;
    solmira::file::PresetInformationXmlReaderWriter::readText(text, preset);
    solmira::data::LiveSetData liveSets;
    solmira::data::LiveSetDataXmlReaderWriter::readText(text, liveSets);
    return 0;
}
