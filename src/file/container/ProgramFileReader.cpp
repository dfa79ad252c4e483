/*
 * Reads the first program of a container through ZipLibraryFileReader and assigns it to the
 * program only once one was found.
 */
#include "file/container/ProgramFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/container/ZipLibraryFileReader.h"

namespace solmira::file
{
ProgramFileReader::ProgramFileReader(data::ProgramData& programToFill)
    : program(programToFill)
{
}

int ProgramFileReader::read(const juce::File& file)
{
    ZipLibraryFileReader reader(file);
    // Any nonzero code from the container read is an error and is returned as it came.
    if (const auto code = reader.read())
        return code;

    const auto& programs = reader.getProgramFileInformation();
    if (programs.empty())
        return readErrorProgramDataMissing;

    program = programs.front().data;
    return readErrorNoError;
}
} // namespace solmira::file
