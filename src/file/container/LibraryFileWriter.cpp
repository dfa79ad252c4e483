/*
 * Writes every slot of a library through ZipLibraryFileWriter, initial slots included, so a saved
 * file always holds the full counts. Items are added as live sets, programs, scale tunings, then
 * octave tunings, before writeFile builds the container.
 */
#include "file/container/LibraryFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace solmira::file
{
LibraryFileWriter::LibraryFileWriter(const data::LibraryData& libraryToSave)
    : library(libraryToSave)
{
}

WriteError LibraryFileWriter::write(const juce::File& file)
{
    using data::LibraryData;
    ZipLibraryFileWriter writer;
    writer.addLiveSetData(library.liveSets());
    for (int i = 0; i < LibraryData::programCount; ++i)
        writer.addProgramData(library.program(i));
    for (int i = 0; i < LibraryData::tuneScaleCount; ++i)
        writer.addTuneScaleData(library.tuneScale(i));
    for (int i = 0; i < LibraryData::tuneOctCount; ++i)
        writer.addTuneOctData(library.tuneOct(i));
    return writer.writeFile(file);
}
} // namespace solmira::file
