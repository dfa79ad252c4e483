/*
 * Maps a file's lowercased extension to a FileKind, checking exact extensions first and then
 * suffixes. So "A.SMRALIB" is a library, and any extension ending in "tuns", "tuno" or "unit"
 * counts as a tuning or a unit package. Anything else, including no extension, is unknown.
 */
#include "FileKind.h"

namespace solmira_cli
{
FileKind fileKindOf(const juce::File& file)
{
    const auto extension = file.getFileExtension().toLowerCase();
    if (extension == ".smralib")
        return FileKind::library;
    if (extension == ".smrae_all")
        return FileKind::earlierLibrary;
    if (extension == ".smrapreset" || extension == ".ismrapreset")
        return FileKind::preset;
    if (extension == ".smraprog")
        return FileKind::program;
    if (extension == ".scl")
        return FileKind::scalaScale;
    if (extension == ".kbm")
        return FileKind::scalaMap;
    if (extension.endsWith("tuns"))
        return FileKind::scaleTuning;
    if (extension.endsWith("tuno"))
        return FileKind::octaveTuning;
    if (extension.endsWith("unit"))
        return FileKind::unitPackage;
    return FileKind::unknown;
}
} // namespace solmira_cli
