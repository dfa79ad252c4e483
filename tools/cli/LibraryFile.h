#pragma once

#include "data/library/LibraryData.h"
#include "file/FileErrorCodes.h"

namespace solmira::cli
{
/** Loads and saves the library a command works on. */
struct LibraryFile
{
    /** Reads a library file, or an earlier editor's library file by its extension; a read error
        code. A file of another kind is read as a library file, whose reader tells
        what is wrong with it. */
    static file::ReadError load(const juce::File& file, data::LibraryData& library);

    /** Writes a library file; a write error code. An existing file is replaced only
        once the new one is complete. */
    static file::WriteError save(const juce::File& file, const data::LibraryData& library);

    /** The file named with the library file's extension instead of its own (a.txt: a.smralib). */
    static juce::File withExtension(const juce::File& file);

    /** True for an earlier editor's library, which is read but never written. */
    static bool isEarlierEditors(const juce::File& file);
};
} // namespace solmira::cli
