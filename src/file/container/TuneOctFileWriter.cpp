/*
 * Saves one octave tuning through the container writer as the archive's only item, listed without
 * live sets.
 */
#include "file/container/TuneOctFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace solmira::file
{
TuneOctFileWriter::TuneOctFileWriter(const data::TuneOctData& tuningToSave)
    : tuning(tuningToSave)
{
}

int TuneOctFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addTuneOctData(tuning);
    return writer.writeTuningFile(file);
}
} // namespace solmira::file
