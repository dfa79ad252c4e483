#pragma once

#include "data/library/LibraryData.h"

namespace solmira_cli
{
/** Loads and saves the library a command works on. */
struct LibraryFile
{
    /** Reads a library file, or an earlier editor's library file by its extension; a read error
        code, 0 on success. */
    static int load(const juce::File& file, x40718_data::LibraryData& library);

    /** Writes a library file; a write error code, 0 on success. An existing file is replaced only
        once the new one is complete. */
    static int save(const juce::File& file, const x40718_data::LibraryData& library);
};
} // namespace solmira_cli
