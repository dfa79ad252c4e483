/*
 * Carries out the tuning commands on whichever user tuning the tuning editor has selected, read as
 * a scale-or-octave flag and a slot number. Receives go through receiveInto, which fills a fresh
 * tuning and replaces the slot through an undoable action, then broadcasts the change, but only
 * when the transfer succeeds. Sends and the live transmission first ask the write warning, then
 * pass the data center's slot to the transfer manager. The program-tuning pair reads and writes
 * the tuning of the first selected program, converting between a tuning list index and the stored
 * value.
 */
#include "application/commands/TuningCommands.h"

#include "application/ApplicationUndoManager.h"
#include "application/EditTargets.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetTuningDataAction.h"
#include "application/commands/WriteWarning.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditState.h"
#include "data/program/TuningList.h"
#include "midi/transfer/MidiCommunicationManager.h"

namespace solmira::application
{
namespace
{
/** The selected entry as a scale (true) or octave slot and its number 0 to 5. */
std::pair<bool, int> selectedTuning()
{
    // The selection is read afresh from the shared editor state on every call, so each command
    // acts on the entry selected at the moment it runs.
    const auto* state = data::TuningEditState::getInstance();
    return {state->isScaleSelected(), state->getSelectedTuning()};
}

/** Receives into a scratch tuning, so that the slot changes only through the undoable edit and
    undo brings back what was there before. */
template <class Action, class Tuning, class Receive>
bool receiveInto(const char* transaction, int slot, Receive&& receive)
{
    Tuning received;
    // A failed reception returns before any action is made, so the slot and the undo history stay
    // untouched.
    if (receive(slot, received) != midi::MidiCommunicationResult::noError)
        return false;
    undoManager().performAsOneEdit(transaction, new Action(slot, received));
    // The broadcast comes after the edit is performed, so listeners find the received tuning
    // already in the slot.
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}
} // namespace

bool TuningCommands::receiveTuning()
{
    const auto [scale, slot] = selectedTuning();
    // The flag picks both the transfer call and the action type; the same slot number means a
    // scale slot or an octave slot accordingly.
    if (scale)
        return receiveInto<SetTuneScaleDataAction, data::TuneScaleData>(
            "Receive Tune Scale", slot,
            [](int number, data::TuneScaleData& into) { return transferManager().receiveTuneScale(number, into); });
    return receiveInto<SetTuneOctDataAction, data::TuneOctData>(
        "Receive Tune Oct", slot,
        [](int number, data::TuneOctData& into) { return transferManager().receiveTuneOct(number, into); });
}

bool TuningCommands::sendTuning()
{
    // False asks the ordinary write warning rather than the user data one; a refusal returns false
    // with nothing sent.
    if (!WriteWarningHolder::getInstance()->mayWrite(false))
        return false;
    const auto [scale, slot] = selectedTuning();
    const auto result = scale ? transferManager().writeTuneScale(slot, dataCenter().tuneScale(slot))
                              : transferManager().writeTuneOct(slot, dataCenter().tuneOct(slot));
    // Only the transfer's result code decides the return value.
    return result == midi::MidiCommunicationResult::noError;
}

bool TuningCommands::transmitCurrentTuning()
{
    if (!WriteWarningHolder::getInstance()->mayWrite(false))
        return false;
    const auto [scale, slot] = selectedTuning();
    if (scale)
        transferManager().transmitCurrentTuneScale(dataCenter().tuneScale(slot));
    else
        transferManager().transmitCurrentTuneOct(dataCenter().tuneOct(slot));
    // Returns true once the warning allowed it, whatever the transmission call itself does.
    return true;
}

int TuningCommands::firstSelectedProgramTuning()
{
    const auto program = data::SelectedProgramStatus::getInstance()->getFirstSelected();
    // A negative first selection means nothing is selected; otherwise the program's stored tuning
    // is given back as a list index.
    return program < 0 ? -1 : dataCenter().program(program).tuningIndex();
}

bool TuningCommands::setFirstSelectedProgramTuning(int tuningIndex)
{
    const auto program = data::SelectedProgramStatus::getInstance()->getFirstSelected();
    if (program < 0)
        return false;
    // Works on a copy of the slot's program, so the library changes only through the action below
    // and undo brings the old tuning value back.
    auto changed = dataCenter().program(program);
    // The list index is turned into the value the program stores before it is set.
    changed.setTuningValue(data::TuningList::storedValueOf(tuningIndex));
    auto* undoManager = ApplicationUndoManager::getInstance();
    // A new transaction is begun first, so this change becomes its own undo step rather than
    // joining an earlier one.
    undoManager->beginNewTransaction("PasteProgramData");
    undoManager->perform(new SetProgramDataAction(program, changed));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}
} // namespace solmira::application
