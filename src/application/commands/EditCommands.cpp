#include "application/commands/EditCommands.h"

#include "application/ApplicationUndoManager.h"
#include "application/CQTVClipboard.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/SelectedProgramStatus.h"
#include "application/SelectedTabStatus.h"
#include "application/actions/InitializeProgramDataAction.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"

namespace x40718_application
{
namespace
{
const std::vector<int>& selection()
{
    return ui::SelectedProgramStatus::getInstance()->getSelection();
}

application::ApplicationUndoManager& undoManager()
{
    return *application::ApplicationUndoManager::getInstance();
}
} // namespace

bool EditCommands::newLibrary()
{
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return false;
    x40718_data::DataCenter::getInstance()->initializeLibrary();
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    application::DataEditStatus::getInstance()->clearModified();
    auto* current = x40718_data::CurrentProgramData::getInstance();
    if (current->getSource() == x40718_data::CurrentProgramData::sourceLibrary)
        current->clear();
    application::LastSavedFileStatus::getInstance()->setFile({});
    undoManager().clearUndoHistory();
    return true;
}

bool EditCommands::copyProgram()
{
    if (selection().empty())
        return false;
    data::SerializedData block;
    x40718_data::DataCenter::getInstance()->program(selection().front()).serialize(block);
    return CQTVClipboard::getInstance()->setData(block.getBlock());
}

bool EditCommands::cutProgram()
{
    if (!copyProgram())
        return false;
    undoManager().beginNewTransaction("CutProgramData");
    undoManager().perform(new x40718_action::InitializeProgramDataAction(selection().front()));
    return true;
}

bool EditCommands::pasteProgram()
{
    juce::MemoryBlock bytes;
    if (selection().empty() || !CQTVClipboard::getInstance()->getData(bytes))
        return false;
    x40718_data::ProgramData program;
    if (!program.deserialize(data::SerializedData(bytes.getData(), bytes.getSize())))
        return false;
    undoManager().beginNewTransaction("PasteProgramData");
    undoManager().perform(new x40718_action::SetProgramDataAction(selection().front(), program));
    return true;
}

bool EditCommands::clearPrograms()
{
    if (selection().empty())
        return false;
    undoManager().beginNewTransaction("ClearProgramData");
    for (const auto slot : selection())
        undoManager().perform(new x40718_action::InitializeProgramDataAction(slot));
    return true;
}

bool EditCommands::clearSelection()
{
    const auto tab = ui::SelectedTabStatus::getInstance()->getTab();
    if (tab == ui::SelectedTabStatus::programTab)
        return clearPrograms();
    const auto* family = x40718_ui::UserUnitFamily::ofTab(tab);
    if (family == nullptr || family->selection().getSelection().empty())
        return false;
    undoManager().beginNewTransaction(family->clearTransaction);
    for (const auto slot : family->selection().getSelection())
        undoManager().perform(family->makeClearAction(slot));
    return true;
}
} // namespace x40718_application
