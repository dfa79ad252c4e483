#pragma once

#include "data/library/LibraryData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Loads a ".smralib" container into a library. The library is reset and filled only after the
    whole file was read, so a failed read leaves it untouched. */
class LibraryFileReader : public FileReader
{
public:
    /** The library must outlive the reader. */
    explicit LibraryFileReader(data::LibraryData& library);

    /** On success: the first live set item replaces the live sets (else they stay initial); the
        file's programs fill slots 0, 1, 2 ... (at most 500, the rest initial) with their texts; the
        tunings fill user slots 0 to 5 by record only, the slots' texts stay. */
    ReadError read(const juce::File& file) override;

private:
    data::LibraryData& library;
};
} // namespace solmira::file
