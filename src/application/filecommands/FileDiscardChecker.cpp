/*
 * check() returns goOn at once when the library has no unsaved changes. Otherwise it asks the
 * installed dialogs, treating an already open modal dialog as a cancel. It maps Yes onto
 * FileDialogProcessor::saveLibrary, which may itself open the Save As chooser.
 */
#include "application/filecommands/FileDiscardChecker.h"

#include "application/DataEditStatus.h"
#include "application/ModalDialogState.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDialogProcessor.h"
#include "localisation/LocalisationTable.h"

namespace solmira::application
{
int FileDiscardChecker::check()
{
    if (!DataEditStatus::getInstance()->isModified())
        return goOn;

    using Answer = FileCommandDialogs::Answer;
    Answer answer;
    {
        // The scope ends before the answer is handled, so the save chooser that Yes may open is
        // not treated as nested.
        const ModalDialogScope scope;
        if (scope.isNested())
            return cancelled;
        answer = FileCommandDialogsHolder::getInstance()->getDialogs().askYesNoCancel(
            localisation::getLocalisedString("FileDiscardCheckTitle"),
            localisation::getLocalisedString("FileDiscardCheckMessage"));
    }
    switch (answer)
    {
    case Answer::no:
        return goOn;
    case Answer::cancel:
        return cancelled;
    case Answer::yes:
        // A cancelled chooser or a failed write both turn Yes into cancelled, so unsaved changes
        // are never lost after a failed save.
        return FileDialogProcessor().saveLibrary() ? goOn : cancelled;
    }
    // Reached only for an Answer value outside the three cases above.
    return unexpectedAnswer;
}
} // namespace solmira::application
