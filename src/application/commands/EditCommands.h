#pragma once

namespace solmira::application
{
/** The library commands of the File and Edit menus that need no file: a new library, and copy,
    cut, paste and clear of the selected programs. Each edit is one undoable transaction. Stateless;
    message thread only.
*/
class EditCommands
{
public:
    /** Discard check, then the initial library, unmodified, without file and undo history. */
    bool newLibrary();
    /** The first selected program onto the clipboard. */
    bool copyProgram();
    /** Copies, then initialises the first selected program ("CutProgramData"). */
    bool cutProgram();
    /** The clipboard's program into the first selected program ("PasteProgramData"); false when the
        clipboard holds none. */
    bool pasteProgram();
    /** Initialises every selected program as one edit ("ClearProgramData"). */
    bool clearPrograms();
    /** Clear on the selected tab: the selected programs on tab 0, the selected slots of the user
        unit list on tabs 1 to 4 (one edit, the list's clear transaction), nothing on tab 5. */
    bool clearSelection();
    /** Reorders the library by a column of the program list (ProgramOrder's numbering), as one
        undo step with the live sets following their programs. */
    void sortLibraryBy(int column);
};
} // namespace solmira::application
