#pragma once

#include "data/program/ProgramData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Loads the first program of any of our containers (a library file too): record, programmer and comment. 18 when the
 * container holds no program; the program is untouched on failure. */
class ProgramFileReader : public FileReader
{
public:
    /** The object must outlive the reader. */
    explicit ProgramFileReader(data::ProgramData& program);

    int read(const juce::File& file) override;

private:
    data::ProgramData& program;
};
} // namespace solmira::file
