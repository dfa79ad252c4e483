#pragma once

#include "data/program/ProgramData.h"
#include "file/FileWriter.h"

namespace solmira::file
{
/** Saves one program as a ".smraprog" container: "Prog_000" and the full table of contents. */
class ProgramFileWriter : public FileWriter
{
public:
    /** The object must outlive the writer. */
    explicit ProgramFileWriter(const data::ProgramData& program);

    int write(const juce::File& file) override;

private:
    const data::ProgramData& program;
};
} // namespace solmira::file
