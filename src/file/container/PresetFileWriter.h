#pragma once

#include "data/library/PresetData.h"
#include "file/FileWriter.h"

namespace x40718_file
{
/** Saves a preset as a ".smrapreset" container: the preset information, programs 0 to 499, then the full table of
 * contents. */
class PresetFileWriter : public file::FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit PresetFileWriter(const x40718_data::PresetData& preset);

    int write(const juce::File& file) override;

private:
    const x40718_data::PresetData& preset;
};
} // namespace x40718_file
