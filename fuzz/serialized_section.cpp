// The section reader and the deserializer of every record type, each on the same block.
#include "FuzzInput.h"
#include "data/library/FavoriteData.h"
#include "data/library/LibraryData.h"
#include "data/program/ProgramData.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const data::SerializedData block{data, size};
    data::SerializedSectionDataReader{block}.read();
    x40718_data::ProgramData program;
    program.deserialize(block);
    x40718_data::FavoriteData liveSets;
    liveSets.deserialize(block);
    x40718_data::TuneScaleData scale;
    scale.deserialize(block);
    x40718_data::TuneOctData octave;
    octave.deserialize(block);
    x40718_data::LibraryData library;
    library.deserialize(block);
    return 0;
}
