#include "file/container/TuneScaleFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace x40718_file
{
TuneScaleFileWriter::TuneScaleFileWriter(const x40718_data::TuneScaleData& tuningToSave)
    : tuning(tuningToSave)
{
}

int TuneScaleFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addTuneScaleData(tuning);
    return writer.writeTuningFile(file);
}
} // namespace x40718_file
