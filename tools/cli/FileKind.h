#pragma once

#include <juce_core/juce_core.h>

namespace solmira_cli
{
/** The kinds of file the librarian reads, told by the file's extension. */
enum class FileKind
{
    unknown,
    library,
    earlierLibrary,
    preset,
    program,
    scaleTuning,
    octaveTuning,
    unitPackage,
    scalaScale,
    scalaMap
};

/** The kind of a file by its extension, ignoring case; sibling instruments' tuning files and unit
    packages count as ours. */
FileKind fileKindOf(const juce::File& file);
} // namespace solmira_cli
