#include "application/commands/TransferCommands.h"

#include "application/ApplicationUndoManager.h"
#include "application/SelectedProgramStatus.h"
#include "application/actions/SetLibraryDataAction.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetUserDataAction.h"
#include "application/commands/WriteWarning.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "midi/transfer/MidiCommunicationManager.h"

namespace x40718_application
{
namespace
{
constexpr int succeeded = 0;

x40718_midi::MidiCommunicationManager& manager()
{
    return *x40718_midi::MidiCommunicationManager::getInstance();
}

x40718_data::DataCenter& dataCenter()
{
    return *x40718_data::DataCenter::getInstance();
}

void performAsOneEdit(const char* transaction, juce::UndoableAction* action)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction(transaction);
    undoManager->perform(action);
}
} // namespace

bool TransferCommands::receiveLibrary()
{
    auto received = std::make_unique<x40718_data::LibraryData>();
    if (manager().receiveLibrary(*received) != succeeded)
        return false;
    performAsOneEdit("Receive Library", new x40718_action::SetLibraryDataAction(*received));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}

bool TransferCommands::sendLibrary()
{
    if (!WriteWarningHolder::getInstance()->mayWrite(false))
        return false;
    return manager().writeLibrary(dataCenter().getLibrary()) == succeeded;
}

bool TransferCommands::receiveSelectedPrograms()
{
    const auto selection = ui::SelectedProgramStatus::getInstance()->getSelection();
    auto received = std::make_unique<x40718_data::LibraryData>();
    if (manager().receiveSelectedPrograms(selection, *received) != succeeded)
        return false;

    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("Receive Selected Programs");
    for (const auto number : selection)
        undoManager->perform(new x40718_action::SetProgramDataAction(number, received->program(number)));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}

bool TransferCommands::sendSelectedPrograms()
{
    if (!WriteWarningHolder::getInstance()->mayWrite(false))
        return false;
    return manager().writeSelectedPrograms(ui::SelectedProgramStatus::getInstance()->getSelection(),
                                           dataCenter().getLibrary()) == succeeded;
}

bool TransferCommands::receiveUserData()
{
    auto received = std::make_unique<x40718_data::UserData>();
    if (manager().receiveUserData(*received) != succeeded)
        return false;
    performAsOneEdit("Receive UserData", new x40718_action::SetUserDataAction(*received));
    return true;
}

bool TransferCommands::sendUserData()
{
    if (!WriteWarningHolder::getInstance()->mayWrite(true))
        return false;
    const auto sent = manager().writeUserData(dataCenter().getUserData()) == succeeded;
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();
    return sent;
}
} // namespace x40718_application
