#pragma once

#include "data/library/PresetData.h"
#include "file/FileWriter.h"

namespace solmira::file
{
/** Saves a preset as a ".smrapreset" container: the preset information, programs 0 to 499, then the full table of
 * contents. */
class PresetFileWriter : public FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit PresetFileWriter(const data::PresetData& preset);

    WriteError write(const juce::File& file) override;

private:
    const data::PresetData& preset;
};
} // namespace solmira::file
