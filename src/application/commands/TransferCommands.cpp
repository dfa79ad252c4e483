#include "application/commands/TransferCommands.h"

#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/EditTargets.h"
#include "application/actions/SetLibraryDataAction.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetUserDataAction.h"
#include "application/commands/WriteWarning.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "midi/MidiDeviceManager.h"
#include "midi/transfer/MidiCommunicationManager.h"

namespace solmira::application
{
bool TransferCommands::receiveLibrary()
{
    auto received = std::make_unique<data::LibraryData>();
    if (transferManager().receiveLibrary(*received) != midi::MidiCommunicationResult::noError)
        return false;
    undoManager().performAsOneEdit("Receive Library", new SetLibraryDataAction(*received));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}

bool TransferCommands::sendLibrary()
{
    if (!WriteWarningHolder::getInstance()->mayWrite(false))
        return false;
    return transferManager().writeLibrary(dataCenter().getLibrary()) == midi::MidiCommunicationResult::noError;
}

bool TransferCommands::receiveSelectedPrograms()
{
    const auto selection = data::SelectedProgramStatus::getInstance()->getSelection();
    auto received = std::make_unique<data::LibraryData>();
    if (transferManager().receiveSelectedPrograms(selection, *received) != midi::MidiCommunicationResult::noError)
        return false;

    auto* undoManager = ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("Receive Selected Programs");
    for (const auto number : selection)
        undoManager->perform(new SetProgramDataAction(number, received->program(number)));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}

bool TransferCommands::sendSelectedPrograms()
{
    if (!WriteWarningHolder::getInstance()->mayWrite(false))
        return false;
    return transferManager().writeSelectedPrograms(data::SelectedProgramStatus::getInstance()->getSelection(),
                                                   dataCenter().getLibrary()) == midi::MidiCommunicationResult::noError;
}

bool TransferCommands::receiveUserData()
{
    auto received = std::make_unique<data::UserData>();
    if (transferManager().receiveUserData(*received) != midi::MidiCommunicationResult::noError)
        return false;
    undoManager().performAsOneEdit("Receive UserData", new SetUserDataAction(*received));
    return true;
}

bool TransferCommands::receiveStartingPoint()
{
    auto library = std::make_unique<data::LibraryData>();
    if (transferManager().receiveLibrary(*library) != midi::MidiCommunicationResult::noError)
        return false;
    dataCenter().getLibrary() = *library;
    auto userData = std::make_unique<data::UserData>();
    const auto userDataArrived = transferManager().receiveUserData(*userData) == midi::MidiCommunicationResult::noError;
    if (userDataArrived)
        dataCenter().getUserData() = *userData;
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    data::CurrentProgramData::getInstance()->refresh();
    DataEditStatus::getInstance()->clearModified();
    undoManager().clearUndoHistory();
    return userDataArrived;
}

bool TransferCommands::sendUserData()
{
    if (!WriteWarningHolder::getInstance()->mayWrite(true))
        return false;
    const auto sent =
        transferManager().writeUserData(dataCenter().getUserData()) == midi::MidiCommunicationResult::noError;
    undoManager().clearUndoHistory();
    return sent;
}

void TransferCommands::searchForInstrument()
{
    midi::MidiDeviceManager::getInstance()->searchAgain();
}
} // namespace solmira::application
