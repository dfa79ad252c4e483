/*
 * Fills a library from a container. ZipLibraryFileReader parses the whole file first, and only on
 * success are the library's live sets, programs and user tunings reset and overwritten from the
 * parsed lists in slot order.
 */
#include "file/container/LibraryFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/container/ZipLibraryFileReader.h"

namespace solmira::file
{
LibraryFileReader::LibraryFileReader(data::LibraryData& libraryToFill)
    : library(libraryToFill)
{
}

ReadError LibraryFileReader::read(const juce::File& file)
{
    using data::LibraryData;
    ZipLibraryFileReader reader(file);
    if (const auto code = reader.read(); code != ReadError::noError)
        return code;

    // Reset before filling so slots the file does not reach hold initial values rather than the
    // previous library's.
    library.initialize();

    const auto& liveSets = reader.getLiveSetFileInformation();
    if (!liveSets.empty())
        library.liveSets() = liveSets.front().data;

    const auto& programs = reader.getProgramFileInformation();
    // Both bounds apply: a file with 600 programs fills slots 0 to 499 and the rest are ignored,
    // while one with 3 fills slots 0 to 2. The int cast stays in range because i is below
    // programCount.
    for (size_t i = 0; i < programs.size() && i < LibraryData::programCount; ++i)
        library.program(static_cast<int>(i)) = programs[i].data;

    // Tuning assignment copies the record and keeps the slot's texts.
    const auto& scales = reader.getTuneScaleFileInformation();
    for (size_t i = 0; i < scales.size() && i < LibraryData::tuneScaleCount; ++i)
        library.tuneScale(static_cast<int>(i)) = scales[i].data;

    const auto& octaves = reader.getTuneOctFileInformation();
    for (size_t i = 0; i < octaves.size() && i < LibraryData::tuneOctCount; ++i)
        library.tuneOct(static_cast<int>(i)) = octaves[i].data;

    return ReadError::noError;
}
} // namespace solmira::file
