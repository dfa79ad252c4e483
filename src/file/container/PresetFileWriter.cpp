/*
 * Writes a preset through ZipLibraryFileWriter: its information first, then every program slot,
 * initial ones included, so the file always holds programCount programs.
 */
#include "file/container/PresetFileWriter.h"

#include "file/container/ZipLibraryFileWriter.h"

namespace solmira::file
{
PresetFileWriter::PresetFileWriter(const data::PresetData& presetToSave)
    : preset(presetToSave)
{
}

WriteError PresetFileWriter::write(const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addPresetInformation(preset.information);
    for (int i = 0; i < data::PresetData::programCount; ++i)
        writer.addProgramData(preset.program(i));
    return writer.writeFile(file);
}
} // namespace solmira::file
