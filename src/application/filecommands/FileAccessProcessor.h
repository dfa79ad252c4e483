#pragma once

#include <juce_core/juce_core.h>

namespace x40718_application
{
/** Runs a reader or writer against the data center and applies the result: directly for a whole
    library (undo history cleared), through an undoable action for a single item. Every operation
    returns a read or write error code, 0 on success; on failure the data are left as they were.
    Stateless; made on the stack; message thread only.
*/
class FileAccessProcessor
{
public:
    /** Replaces the library with the file's; records the file and clears the modified mark. */
    int openLibrary(const juce::File& file);
    /** Writes the library; records the file and clears the modified mark. */
    int saveLibrary(const juce::File& file);
    /** A library of the earlier editor replaces the library as openLibrary() does, but is recorded
        as no file, so that Save asks where to save it. */
    int importLegacyLibrary(const juce::File& file);
    /** Puts the file's program into library slot 0 to 499 as the undoable "LoadProgram". */
    int loadProgram(const juce::File& file, int slot);
    /** Writes library program slot to a program file. */
    int saveProgram(const juce::File& file, int slot);
    /** Adds a preset file to the preset library and reads the preset list again; 31 when the file
        could not be added, else the list's result. */
    int importPresetFile(const juce::File& file);
    /** Reads every registered preset file into the preset list (stops at the first failure). */
    int loadPresetList();
};
} // namespace x40718_application
