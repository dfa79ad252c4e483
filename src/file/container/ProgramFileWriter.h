#pragma once

#include "data/program/ProgramData.h"
#include "file/FileWriter.h"

namespace x40718_file
{
/** Saves one program as a ".smraprog" container: "Prog_000" and the full table of contents. */
class ProgramFileWriter : public file::FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit ProgramFileWriter(const x40718_data::ProgramData& program);

    int write(const juce::File& file) override;

private:
    const x40718_data::ProgramData& program;
};
} // namespace x40718_file
