/*
 * Decides per command id whether it may run now, from the modal state, the number of selected
 * programs, the selected tab and the undo history; ids not listed are always enabled.
 */
#include "application/commands/CommandId.h"

#include "application/ApplicationUndoManager.h"
#include "application/ModalDialogState.h"
#include "application/SelectedTabStatus.h"
#include "application/compare/ProgramCompareModel.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/SelectedProgramStatus.h"
#include "midi/MidiDeviceManager.h"

namespace solmira::application
{
bool isCommandEnabled(int commandId)
{
    // An open modal dialog disables every command, ahead of every other test.
    if (ModalDialogState::getInstance()->isModal())
        return false;
    const auto selected = data::SelectedProgramStatus::getInstance()->getSelection().size();
    const auto onProgramTab = SelectedTabStatus::getInstance()->getTab() == SelectedTabStatus::programTab;
    auto* undoManager = ApplicationUndoManager::getInstance();
    switch (commandId)
    {
    case CommandId::fileLoadProgram:
    case CommandId::fileSaveProgram:
    case CommandId::editProgramTuning:
        return selected == 1;
    case CommandId::editUndo:
        return undoManager->canUndo();
    case CommandId::editRedo:
        return undoManager->canRedo();
    case CommandId::editCut:
    case CommandId::editCopy:
    case CommandId::editPaste:
        return onProgramTab && selected == 1;
    case CommandId::editClear:
        // On a tab with a user unit list, Clear follows that list's selection; otherwise it needs
        // the program tab and at least one selected program.
        if (const auto* userList = UserUnitFamily::ofTab(SelectedTabStatus::getInstance()->getTab()))
            return !userList->selection().getSelection().empty();
        return onProgramTab && selected > 0;
    case CommandId::midiReceiveProgram:
    case CommandId::midiWriteProgram:
        return selected > 0;
    case CommandId::editCompare:
        return ProgramCompareModel::subjectsOfSelection().has_value();
    case CommandId::midiSearchInstrument:
        // Search is refused while a device scan is running.
        return !midi::deviceScanInProgress;
    default:
        return true;
    }
}
} // namespace solmira::application
