#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

namespace solmira::fuzz
{
/** Writes the input to a file with the given extension in a folder of this process and returns
    it, for the readers that take a file. The file is overwritten by the next call. */
juce::File writeInputFile(const std::uint8_t* data, std::size_t size, const juce::String& extension);
} // namespace solmira::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
