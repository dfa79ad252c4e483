// The information documents and the live set document, each reader on the same text.
#include "FuzzInput.h"
#include "data/library/FavoriteDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Stored documents reach the readers through the decoder, which reads malformed UTF-8 as Latin-1.
    const auto text = data::XmlTextFormat::decode(data, size);
    x40718_data::ProgramInformation program;
    x40718_data::ProgramInformationXmlReaderWriter::readText(text, program);
    x40718_data::TuneScaleInformation scale;
    x40718_data::TuneScaleInformationXmlReaderWriter::readText(text, scale);
    x40718_data::TuneOctInformation octave;
    x40718_data::TuneOctInformationXmlReaderWriter::readText(text, octave);
    x40718_data::PresetInformation preset;
    x40718_file::PresetInformationXmlReaderWriter::readText(text, preset);
    x40718_data::FavoriteData liveSets;
    x40718_data::FavoriteDataXmlReaderWriter::readText(text, liveSets);
    return 0;
}
