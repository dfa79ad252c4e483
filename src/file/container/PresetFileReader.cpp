#include "file/container/PresetFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/container/ZipLibraryFileReader.h"

namespace solmira::file
{
PresetFileReader::PresetFileReader(data::PresetData& presetToFill)
    : preset(presetToFill)
{
}

int PresetFileReader::read(const juce::File& file)
{
    ZipLibraryFileReader reader(file);
    if (const auto code = reader.read())
        return code;

    for (int i = 0; i < data::PresetData::programCount; ++i)
        preset.program(i).initialize();

    const auto& informations = reader.getPresetInformationFileInformation();
    if (informations.empty())
        return readErrorPresetInformationMissing;

    preset.information = informations.front().data;
    const auto& programs = reader.getProgramFileInformation();
    for (size_t i = 0; i < programs.size() && i < data::PresetData::programCount; ++i)
        preset.program(static_cast<int>(i)) = programs[i].data;
    return readErrorNoError;
}
} // namespace solmira::file
