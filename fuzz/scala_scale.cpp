/*
 * Parses any bytes as a scale and, on success, queries the pitch of every degree from 0 through
 * the scale's size.
 */
#include "FuzzInput.h"
#include "file/scala/ScalaScale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    juce::String problem;
    if (auto scale = solmira::file::ScalaScale::parse(juce::MemoryBlock{data, size}, problem))
        for (int degree = 0; degree <= scale->size(); ++degree)
            scale->pitchOf(degree);
    return 0;
}
