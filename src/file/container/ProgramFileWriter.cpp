/*
 * Writes a single program through ZipLibraryFileWriter and returns the code of writeFile.
 */
#include "file/container/ProgramFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace solmira::file
{
ProgramFileWriter::ProgramFileWriter(const data::ProgramData& programToSave)
    : program(programToSave)
{
}

int ProgramFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addProgramData(program);
    return writer.writeFile(file);
}
} // namespace solmira::file
