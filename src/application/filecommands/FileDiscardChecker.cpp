#include "application/filecommands/FileDiscardChecker.h"

#include "application/DataEditStatus.h"
#include "application/ModalDialogState.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDialogProcessor.h"
#include "localisation/CQTVResource.h"

namespace application
{
int FileDiscardChecker::check()
{
    if (!DataEditStatus::getInstance()->isModified())
        return goOn;

    using Answer = x40718_application::FileCommandDialogs::Answer;
    Answer answer;
    {
        const ui::ModalDialogScope scope;
        if (scope.isNested())
            return cancelled;
        answer = x40718_application::FileCommandDialogsHolder::getInstance()->getDialogs().askYesNoCancel(
            getLocalisedString("FileDiscardCheckTitle"), getLocalisedString("FileDiscardCheckMessage"));
    }
    switch (answer)
    {
    case Answer::no:
        return goOn;
    case Answer::cancel:
        return cancelled;
    case Answer::yes:
        return x40718_application::FileDialogProcessor().saveLibrary() ? goOn : cancelled;
    }
    return unexpectedAnswer;
}
} // namespace application
