/*
 * Loads the first scale tuning listed in a container by running the full container reader, then
 * copying out its first entry only when every item loaded.
 */
#include "file/container/TuneScaleFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/container/ZipLibraryFileReader.h"

namespace solmira::file
{
TuneScaleFileReader::TuneScaleFileReader(data::TuneScaleData& tuningToFill)
    : tuning(tuningToFill)
{
}

int TuneScaleFileReader::read(const juce::File& file)
{
    ZipLibraryFileReader reader(file);
    if (const auto code = reader.read())
        return code;

    const auto& tunings = reader.getTuneScaleFileInformation();
    // A fully loaded archive that lists no scale tuning gives 19, with the tuning unchanged.
    if (tunings.empty())
        return readErrorTuneScaleDataMissing;

    // Assignment keeps the target's texts; a file brings its own.
    tuning = tunings.front().data;
    tuning.information = tunings.front().data.information;
    return readErrorNoError;
}
} // namespace solmira::file
