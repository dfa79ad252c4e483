#include "FuzzInput.h"
#include "data/library/LibraryData.h"
#include "file/container/TonewrightLibraryDataImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    x40718_data::LibraryData library;
    x40718_file::TonewrightLibraryDataImporter{library}.read(solmira_fuzz::writeInputFile(data, size, ".smrae_all"));
    return 0;
}
