#pragma once

#include "data/library/PresetInformation.h"
#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>

namespace solmira::application
{
/** Runs a reader or writer against the data center and applies the result: directly for a whole
    library (undo history cleared), through an undoable action for a single item. Every operation
    returns a read or write error code, 0 on success; on failure the data are left as they were.
    A file of programs opened, saved or installed goes to the sound collection (CollectionRecorder).
    Stateless; made on the stack; message thread only.
*/
class FileAccessProcessor
{
public:
    /** Replaces the library with the file's; records the file and clears the modified mark. */
    file::ReadError openLibrary(const juce::File& file);
    /** Writes the library; records the file and clears the modified mark. */
    file::WriteError saveLibrary(const juce::File& file);
    /** A library of the earlier editor replaces the library as openLibrary() does, but is recorded
        as no file, so that Save asks where to save it. */
    file::ReadError importLegacyLibrary(const juce::File& file);
    /** Puts the file's program into library slot 0 to 499 as the undoable "LoadProgram". */
    file::ReadError loadProgram(const juce::File& file, int slot);
    /** Writes library program slot to a program file. */
    file::WriteError saveProgram(const juce::File& file, int slot);
    /** Puts the file's tuning into user tuning slot 0 to 5 as the undoable "LoadTuneScale" or
        "LoadTuneOct". */
    file::ReadError loadTuneScale(const juce::File& file, int slot);
    file::ReadError loadTuneOct(const juce::File& file, int slot);
    /** Writes user tuning slot 0 to 5 to a tuning file. */
    file::WriteError saveTuneScale(const juce::File& file, int slot);
    file::WriteError saveTuneOct(const juce::File& file, int slot);

    /** Computes a tuning from a ".scl" file (with the keyboard map read before, if any) and puts it
        into user tuning slot 0 to 5 as the undoable "ImportTuneScale" or "ImportTuneOct". */
    file::ReadError importScaleScala(const juce::File& file, int slot);
    file::ReadError importOctScala(const juce::File& file, int slot);
    /** Reads a ".kbm" file for the Scala imports that follow; no tuning changes. */
    file::ReadError importMap(const juce::File& file);
    /** Writes user tuning slot 0 to 5 as a ".scl" file, and the ".kbm" file that places it after
        the last ".scl" export of the kind. */
    file::WriteError exportScaleScala(const juce::File& file, int slot);
    file::WriteError exportOctScala(const juce::File& file, int slot);
    file::WriteError exportScaleMap(const juce::File& file);
    file::WriteError exportOctMap(const juce::File& file);

    /** Adds a preset file to the preset library and reads the preset list again; 31 when the file
        could not be added, else the list's result. */
    file::ReadError importPresetFile(const juce::File& file);
    /** Reads every registered preset file into the preset list (stops at the first failure). */
    file::ReadError loadPresetList();
    /** Writes a preset file of the library's 500 programs with the given description. */
    file::WriteError savePresetFile(const juce::File& file, const data::PresetInformation& information);
    /** Puts the unit of a unit package into slot 0 based of the list of unit kind module, as that
        list's undoable load transaction; 41 when the unit is of another kind. */
    file::ReadError loadUserUnitData(const juce::File& file, int slot, int module);
};
} // namespace solmira::application
