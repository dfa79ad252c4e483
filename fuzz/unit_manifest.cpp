#include "FuzzInput.h"
#include "file/unit/UnitManifestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    juce::String message;
    x40718_file::parseUnitManifest(std::string{reinterpret_cast<const char*>(data), size}, message);
    return 0;
}
