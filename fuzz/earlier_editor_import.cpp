/*
 * Feeds any bytes to the earlier editor's importer as its file, read into an empty library.
 */
#include "FuzzInput.h"
#include "data/library/LibraryData.h"
#include "file/container/TonewrightLibraryDataImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    solmira::data::LibraryData library;
    solmira::file::TonewrightLibraryDataImporter{library}.read(solmira::fuzz::writeInputFile(data, size, ".smrae_all"));
    return 0;
}
