#pragma once

#include "data/library/LibraryData.h"
#include "file/FileWriter.h"

namespace solmira::file
{
/** Saves a whole library as a ".smralib" container: the live sets, programs 0 to 499, user scale
    tunings 0 to 5 and user octave tunings 0 to 5, then the table of contents. */
class LibraryFileWriter : public FileWriter
{
public:
    /** The library must outlive the writer. */
    explicit LibraryFileWriter(const data::LibraryData& library);

    WriteError write(const juce::File& file) override;

private:
    const data::LibraryData& library;
};
} // namespace solmira::file
