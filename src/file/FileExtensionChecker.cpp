/*
 * Gives the extension a leading dot once, then moves chosen file names onto that extension.
 */
#include "file/FileExtensionChecker.h"

namespace solmira::file
{
FileExtensionChecker::FileExtensionChecker(const juce::String& ext)
    : extension(ext.startsWithChar('.') ? ext : "." + ext)
{
}

juce::File FileExtensionChecker::withExtension(const juce::File& file) const
{
    return file.getSiblingFile(file.getFileNameWithoutExtension() + extension);
}
} // namespace solmira::file
