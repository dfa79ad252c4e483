/*
 * Fills the referenced program from a library package. ZipLibraryFileReader reads the file and any
 * nonzero code is returned unchanged. On success only the first program's data is copied, and a
 * failure leaves the program as it was.
 */
#include "file/x40718_file/ProgramFileReader.h"

#include "file/x40718_file/FileErrorCodes.h"
#include "file/x40718_file/ZipLibraryFileReader.h"

namespace x40718_file
{
ProgramFileReader::ProgramFileReader(x40718_data::ProgramData& programToFill)
    : program(programToFill)
{
}

int ProgramFileReader::read(const juce::File& file)
{
    ZipLibraryFileReader reader(file);
    if (const auto code = reader.read())
        return code;

    const auto& programs = reader.getProgramFileInformation();
    if (programs.empty())
        return readErrorProgramDataMissing;

    program = programs.front().data;
    return readErrorNoError;
}
} // namespace x40718_file
