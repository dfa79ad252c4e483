/*
 * Reads a preset container through ZipLibraryFileReader and copies its first preset information
 * and up to programCount programs into the preset.
 */
#include "file/container/PresetFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/container/ZipLibraryFileReader.h"

namespace solmira::file
{
PresetFileReader::PresetFileReader(data::PresetData& presetToFill)
    : preset(presetToFill)
{
}

ReadError PresetFileReader::read(const juce::File& file)
{
    ZipLibraryFileReader reader(file);
    if (const auto code = reader.read(); code != ReadError::noError)
        return code;

    // Programs are reset as soon as the container parses, before the information check. A
    // container without preset information therefore returns an error with the programs reset but
    // the information untouched.
    for (int i = 0; i < data::PresetData::programCount; ++i)
        preset.program(i).initialize();

    const auto& informations = reader.getPresetInformationFileInformation();
    if (informations.empty())
        return ReadError::presetInformationMissing;

    preset.information = informations.front().data;
    const auto& programs = reader.getProgramFileInformation();
    for (size_t i = 0; i < programs.size() && i < data::PresetData::programCount; ++i)
        preset.program(static_cast<int>(i)) = programs[i].data;
    return ReadError::noError;
}
} // namespace solmira::file
