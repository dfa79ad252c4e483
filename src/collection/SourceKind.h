#pragma once

#include <juce_core/juce_core.h>

namespace solmira::collection
{
/** Where the collection saw a sound. The numbers are stored in the database and never change. */
enum class SourceKind : int
{
    library = 1,
    preset = 2,
    programFile = 3,
    earlierEditorLibrary = 4,
    reception = 5,
    backup = 6
};

/** The word the tool prints and takes ("library", "preset", "program", "earlier-editor",
    "reception", "backup"). */
juce::String nameOf(SourceKind kind);

/** The kind named by word; false when none is. */
bool parseSourceKind(const juce::String& word, SourceKind& kind);
} // namespace solmira::collection
