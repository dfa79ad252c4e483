/*
 * Carries out the transfers with the instrument and folds what arrives into the library. Each
 * receive first fills a fresh heap copy and changes nothing when the transfer reports an error.
 * Library and program receptions are then applied as undoable actions, announced through the
 * change broadcaster, and passed to the collection recorder with their slots. Sends ask the write
 * warning first. The start-up reception instead writes straight into the data center and clears
 * the undo history.
 */
#include "application/commands/TransferCommands.h"

#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/EditTargets.h"
#include "application/actions/SetLibraryDataAction.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetUserDataAction.h"
#include "application/collection/CollectionRecorder.h"
#include "application/commands/WriteWarning.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "midi/MidiDeviceManager.h"
#include "midi/transfer/MidiCommunicationManager.h"

#include <numeric>

namespace solmira::application
{
namespace
{
/** Hands the programs received into slots to the collection. */
void recordReception(const data::LibraryData& received, const std::vector<int>& slots)
{
    CollectionRecorder::Reception programs;
    for (const auto slot : slots)
        programs.emplace_back(slot, received.program(slot));
    // Empty receptions are dropped by the recorder, as is every reception while its preference is
    // off.
    CollectionRecorder::getInstance()->recordReception(std::move(programs));
}

// Slots 0 to programCount minus 1, for a whole-library reception.
std::vector<int> everySlot()
{
    std::vector<int> slots(data::LibraryData::programCount);
    std::iota(slots.begin(), slots.end(), 0);
    return slots;
}
} // namespace

bool TransferCommands::receiveLibrary()
{
    auto received = std::make_unique<data::LibraryData>();
    if (transferManager().receiveLibrary(*received) != midi::MidiCommunicationResult::noError)
        return false;
    undoManager().performAsOneEdit("Receive Library", new SetLibraryDataAction(*received));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    recordReception(*received, everySlot());
    return true;
}

bool TransferCommands::sendLibrary()
{
    // Nothing goes out when the write warning refuses, and false is returned.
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
    // One transaction, so one undo puts back every received program; the slots are the selection
    // copied before the transfer.
    undoManager->beginNewTransaction("Receive Selected Programs");
    for (const auto number : selection)
        undoManager->perform(new SetProgramDataAction(number, received->program(number)));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    recordReception(*received, selection);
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
    // Written directly rather than through an action, since the history is cleared below anyway.
    dataCenter().getLibrary() = *library;
    recordReception(*library, everySlot());
    auto userData = std::make_unique<data::UserData>();
    const auto userDataArrived = transferManager().receiveUserData(*userData) == midi::MidiCommunicationResult::noError;
    // The received library stays even when the user data fails; only the return value reports
    // that.
    if (userDataArrived)
        dataCenter().getUserData() = *userData;
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    data::CurrentProgramData::getInstance()->refresh();
    // The received state counts as unmodified and starts with an empty history.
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
    // The history is cleared whether or not the send succeeded.
    undoManager().clearUndoHistory();
    return sent;
}

void TransferCommands::searchForInstrument()
{
    midi::MidiDeviceManager::getInstance()->searchAgain();
}
} // namespace solmira::application
