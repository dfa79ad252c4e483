#pragma once

#include <juce_core/juce_core.h>

namespace solmira::file
{
/** Forces one extension onto a file chosen by the user. */
class FileExtensionChecker
{
public:
    /** extension with or without its leading "." (".smralib" and "smralib" are the same). */
    explicit FileExtensionChecker(const juce::String& extension);

    /** The file in the same folder named like file without its extension, followed by the
        checker's extension: a.txt and a both become a.smralib. */
    juce::File withExtension(const juce::File& file) const;

    const juce::String& getExtension() const noexcept { return extension; }

private:
    juce::String extension;
};
} // namespace solmira::file
