/*
 * Loads the first octave tuning listed in a container by running the full container reader, then
 * copying out its first entry only when every item loaded.
 */
#include "file/container/TuneOctFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/container/ZipLibraryFileReader.h"

namespace solmira::file
{
TuneOctFileReader::TuneOctFileReader(data::TuneOctData& tuningToFill)
    : tuning(tuningToFill)
{
}

int TuneOctFileReader::read(const juce::File& file)
{
    ZipLibraryFileReader reader(file);
    if (const auto code = reader.read())
        return code;

    const auto& tunings = reader.getTuneOctFileInformation();
    // A fully loaded archive that lists no octave tuning gives 20, with the tuning unchanged.
    if (tunings.empty())
        return readErrorTuneOctDataMissing;

    // Assignment keeps the target's texts; a file brings its own.
    tuning = tunings.front().data;
    tuning.information = tunings.front().data.information;
    return readErrorNoError;
}
} // namespace solmira::file
