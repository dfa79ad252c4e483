#include "file/container/ProgramFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace x40718_file
{
ProgramFileWriter::ProgramFileWriter(const x40718_data::ProgramData& programToSave)
    : program(programToSave)
{
}

int ProgramFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addProgramData(program);
    return writer.writeFile(file);
}
} // namespace x40718_file
