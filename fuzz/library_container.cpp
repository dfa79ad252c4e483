// Every file kind through its reader: the first byte picks the kind, the rest is the file.
#include "FuzzInput.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/PresetFileReader.h"
#include "file/container/SingleItemFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no kind byte to pick a reader with.
    if (size == 0)
        return 0;
    // Every byte value maps to a reader. For example, 7 picks the scale reader (7 % 5 = 2), and
    // any value with remainder 4 falls to the preset default.
    switch (data[0] % 5)
    {
    case 0:
    {
        solmira::data::LibraryData library;
        // The rest of the input, without the kind byte, is written as a file with that kind's
        // extension, because the readers take files.
        solmira::file::LibraryFileReader{library}.read(solmira::fuzz::writeInputFile(data + 1, size - 1, ".smralib"));
        break;
    }
    case 1:
    {
        solmira::data::ProgramData program;
        solmira::file::ProgramFileReader{program}.read(solmira::fuzz::writeInputFile(data + 1, size - 1, ".smraprog"));
        break;
    }
    case 2:
    {
        solmira::data::TuneScaleData scale;
        solmira::file::TuneScaleFileReader{scale}.read(solmira::fuzz::writeInputFile(data + 1, size - 1, ".smratuns"));
        break;
    }
    case 3:
    {
        solmira::data::TuneOctData octave;
        solmira::file::TuneOctFileReader{octave}.read(solmira::fuzz::writeInputFile(data + 1, size - 1, ".smratuno"));
        break;
    }
    default:
    {
        solmira::data::PresetData preset;
        solmira::file::PresetFileReader{preset}.read(solmira::fuzz::writeInputFile(data + 1, size - 1, ".smrapreset"));
        break;
    }
    }
    return 0;
}
