#include "file/container/PresetFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace x40718_file
{
PresetFileWriter::PresetFileWriter(const x40718_data::PresetData& presetToSave)
    : preset(presetToSave)
{
}

int PresetFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addPresetInformation(preset.information);
    for (int i = 0; i < x40718_data::PresetData::programCount; ++i)
        writer.addProgramData(preset.program(i));
    return writer.writeFile(file);
}
} // namespace x40718_file
