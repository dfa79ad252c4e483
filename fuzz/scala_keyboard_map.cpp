/*
 * Parses any bytes as a keyboard map and, on success, queries the degree of each key up to one
 * past the mapping's end.
 */
#include "FuzzInput.h"
#include "file/scala/ScalaKeyboardMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    juce::String problem;
    if (auto map = solmira::file::ScalaKeyboardMap::parse(juce::MemoryBlock{data, size}, problem))
        for (int key = 0; key <= static_cast<int>(map->mapping.size()); ++key)
            map->degreeOf(key);
    return 0;
}
