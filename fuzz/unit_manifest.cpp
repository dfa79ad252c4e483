/*
 * Parses any bytes as manifest text, collecting the problem message and discarding it.
 */
#include "FuzzInput.h"
#include "file/unit/UnitManifestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    juce::String message;
    solmira::file::parseUnitManifest(std::string{reinterpret_cast<const char*>(data), size}, message);
    return 0;
}
