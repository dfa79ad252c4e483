/*
 * Turns a fuzz input into a file for readers that take a path. It reuses one folder per process
 * and one file per extension.
 */
#include "FuzzInput.h"

#include <unistd.h>

namespace solmira::fuzz
{
juce::File writeInputFile(const std::uint8_t* data, std::size_t size, const juce::String& extension)
{
    // The folder is built once per process. Putting the process id in its name gives separate fuzz
    // processes separate folders.
    static const juce::File folder = []
    {
        auto created = juce::File::getSpecialLocation(juce::File::tempDirectory)
                           .getChildFile("solmira-fuzz-" + juce::String(static_cast<int>(::getpid())));
        created.createDirectory();
        return created;
    }();
    auto file = folder.getChildFile("input" + extension);
    file.replaceWithData(data, size);
    return file;
}
} // namespace solmira::fuzz
