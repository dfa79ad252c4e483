#include "file/container/TuneOctFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace x40718_file
{
TuneOctFileWriter::TuneOctFileWriter(const x40718_data::TuneOctData& tuningToSave)
    : tuning(tuningToSave)
{
}

int TuneOctFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addTuneOctData(tuning);
    return writer.writeTuningFile(file);
}
} // namespace x40718_file
