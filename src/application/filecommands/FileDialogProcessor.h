#pragma once

namespace solmira::application
{
/** The File menu's operations that ask for a file: each shows its chooser (inside a modal dialog
    scope), runs the file access operation and shows the error dialog on failure. Each returns true
    when the operation was carried out. Stateless; message thread only.
*/
class FileDialogProcessor
{
public:
    /** Discard check, then asks for a library file and opens it. */
    bool openLibrary();
    /** Saves to the library's file without asking, or asks as saveLibraryAs() when there is none. */
    bool saveLibrary();
    /** Asks for a file (".smralib" forced) and saves the library to it. */
    bool saveLibraryAs();
    /** Into the first selected program; nothing when none is selected. */
    bool loadProgram();
    /** The first selected program; nothing when none is selected. */
    bool saveProgram();
    bool importPresetFile();

    /** The tuning commands work on the user tuning selected in the tuning editor: the scale
        operations on scale slot entry - 6, the octave ones on octave slot entry; an entry of the
        other kind means slot 0. */
    bool loadTuneScale();
    bool saveTuneScale();
    bool loadTuneOct();
    bool saveTuneOct();
    bool importScaleScala();
    bool importOctScala();
    /** Reads a ".kbm" file for the Scala imports that follow. */
    bool importScaleMap();
    bool importOctMap();
    /** Asks for the ".scl" file, then for the ".kbm" file, and writes both. */
    bool exportScaleScala();
    /** Asks for the ".scl" file and writes the ".kbm" file of the same name beside it. */
    bool exportOctScala();
    /** The scale or the octave operation above, by the kind of the selected entry. */
    bool loadTuning();
    bool saveTuning();
    bool importTuningScala();
    bool importTuningMap();
    bool exportTuningScala();
    /** Asks for a file (".smrapreset" forced), then for the preset's description; writes the
        library's programs as a preset only when the description was confirmed. */
    bool savePresetFile();
    /** A library of the earlier editor, without the discard check. */
    bool importLegacyLibrary();
};
} // namespace solmira::application
