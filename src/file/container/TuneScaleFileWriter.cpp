/*
 * Saves one scale tuning through the container writer as the archive's only item, listed without
 * live sets.
 */
#include "file/container/TuneScaleFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace solmira::file
{
TuneScaleFileWriter::TuneScaleFileWriter(const data::TuneScaleData& tuningToSave)
    : tuning(tuningToSave)
{
}

int TuneScaleFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addTuneScaleData(tuning);
    return writer.writeTuningFile(file);
}
} // namespace solmira::file
