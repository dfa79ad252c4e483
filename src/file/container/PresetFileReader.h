#pragma once

#include "data/library/PresetData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Loads a preset container. After a successful container read the 500 program records are reset; then 22 when there is
 * no preset information, else the first preset information and the file's programs (slots 0, 1, 2 ..., at most 500) are
 * taken. */
class PresetFileReader : public FileReader
{
public:
    /** The object must outlive the reader. */
    explicit PresetFileReader(data::PresetData& preset);

    ReadError read(const juce::File& file) override;

private:
    data::PresetData& preset;
};
} // namespace solmira::file
