#pragma once

namespace x40718_application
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
    /** A library of the earlier editor, without the discard check. */
    bool importLegacyLibrary();
};
} // namespace x40718_application
