// The section reader and the deserializer of every record type, each on the same block.
#include "FuzzInput.h"
#include "data/library/LibraryData.h"
#include "data/library/LiveSetData.h"
#include "data/program/ProgramData.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The block is const, so every reader below starts from the same input bytes whatever the
    // earlier readers made of them.
    const solmira::data::SerializedData block{data, size};
    // The section reader runs first, then each record type reads the same bytes as if they were
    // its own serialization.
    solmira::data::SerializedSectionDataReader{block}.read();
    solmira::data::ProgramData program;
    program.deserialize(block);
    solmira::data::LiveSetData liveSets;
    liveSets.deserialize(block);
    solmira::data::TuneScaleData scale;
    scale.deserialize(block);
    solmira::data::TuneOctData octave;
    octave.deserialize(block);
    solmira::data::LibraryData library;
    library.deserialize(block);
    return 0;
}
