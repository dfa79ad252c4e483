/*
 * Implements the library edit commands on the singletons. The selected program numbers come from
 * SelectedProgramStatus, and each change to the library is handed to the undo manager as an
 * action. Copy and paste go through the program clipboard as serialized bytes, and cut reuses
 * copy. Clear dispatches by tab to the program list or to a user unit family's clear action.
 */
#include "application/commands/EditCommands.h"

#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/EditTargets.h"
#include "application/LastSavedFileStatus.h"
#include "application/ProgramClipboard.h"
#include "application/SelectedTabStatus.h"
#include "application/actions/InitializeProgramDataAction.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "application/programlist/ProgramListController.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"

namespace solmira::application
{
namespace
{
const std::vector<int>& selection()
{
    return data::SelectedProgramStatus::getInstance()->getSelection();
}

} // namespace

bool EditCommands::newLibrary()
{
    // Any answer but goOn from the discard check leaves the library and the history untouched.
    if (FileDiscardChecker().check() != FileDiscardChecker::goOn)
        return false;
    data::DataCenter::getInstance()->initializeLibrary();
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    DataEditStatus::getInstance()->clearModified();
    auto* current = data::CurrentProgramData::getInstance();
    // The current program is cleared only when its source is the library, which was just reset.
    if (current->getSource() == data::CurrentProgramData::sourceLibrary)
        current->clear();
    LastSavedFileStatus::getInstance()->setFile({});
    // The history is cleared last, so no undo can bring back the discarded library.
    undoManager().clearUndoHistory();
    return true;
}

bool EditCommands::copyProgram()
{
    if (selection().empty())
        return false;
    data::SerializedData block;
    data::DataCenter::getInstance()->program(selection().front()).serialize(block);
    return ProgramClipboard::getInstance()->setData(block.getBlock());
}

bool EditCommands::cutProgram()
{
    // Cut changes nothing when copying fails, for example with no program selected.
    if (!copyProgram())
        return false;
    undoManager().performAsOneEdit("CutProgramData", new InitializeProgramDataAction(selection().front()));
    return true;
}

bool EditCommands::pasteProgram()
{
    juce::MemoryBlock bytes;
    if (selection().empty() || !ProgramClipboard::getInstance()->getData(bytes))
        return false;
    data::ProgramData program;
    // Bytes that do not deserialize as a program leave the library unchanged, and no edit is
    // recorded.
    if (!program.deserialize(data::SerializedData(bytes.getData(), bytes.getSize())))
        return false;
    undoManager().performAsOneEdit("PasteProgramData", new SetProgramDataAction(selection().front(), program));
    return true;
}

bool EditCommands::clearPrograms()
{
    if (selection().empty())
        return false;
    // One transaction covers the whole loop, so a single undo restores every cleared program.
    undoManager().beginNewTransaction("ClearProgramData");
    for (const auto slot : selection())
        undoManager().perform(new InitializeProgramDataAction(slot));
    return true;
}

bool EditCommands::clearSelection()
{
    const auto tab = SelectedTabStatus::getInstance()->getTab();
    if (tab == SelectedTabStatus::programTab)
        return clearPrograms();
    const auto* family = UserUnitFamily::ofTab(tab);
    if (family == nullptr || family->selection().getSelection().empty())
        return false;
    undoManager().beginNewTransaction(family->clearTransaction);
    for (const auto slot : family->selection().getSelection())
        undoManager().perform(family->makeClearAction(slot));
    return true;
}
void EditCommands::sortLibraryBy(int column)
{
    ProgramListController(dataCenter().getLibrary()).sortLibrary(column);
}
} // namespace solmira::application
