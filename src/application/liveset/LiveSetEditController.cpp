/*
 * Edits live set entries as undoable transactions. Each method builds SetLiveSetParameterAction
 * objects, performs them under one transaction name, then sends a single data-changed
 * notification. Values are read from the DataCenter library's live sets, and the transaction names
 * are the "FavoriteData" strings.
 */
#include "application/liveset/LiveSetEditController.h"

#include "application/ApplicationUndoManager.h"
#include "application/actions/SetLiveSetParameterAction.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"

namespace solmira::application
{
namespace
{
void perform(const char* transaction, std::initializer_list<juce::UndoableAction*> actions)
{
    auto* undoManager = ApplicationUndoManager::getInstance();
    // Beginning the transaction first groups every action of the call into one undo step. The undo
    // manager owns the actions passed to perform.
    undoManager->beginNewTransaction(transaction);
    for (auto* action : actions)
        undoManager->perform(action);
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

int valueOf(int liveSet, int entry)
{
    return data::DataCenter::getInstance()->getLibrary().liveSets().entry(liveSet, entry);
}
} // namespace

void LiveSetEditController::unassign(int liveSet, int entry)
{
    // Writing emptyEntry leaves the entry without a program.
    perform("NoAssignFavoriteData", {new SetLiveSetParameterAction(liveSet, entry, data::LiveSetData::emptyEntry)});
}

void LiveSetEditController::copy(int sourceLiveSet, int sourceEntry, int targetLiveSet, int targetEntry)
{
    // The target gets the source's value as read at the time of the call.
    perform("CopyFavoriteData",
            {new SetLiveSetParameterAction(targetLiveSet, targetEntry, valueOf(sourceLiveSet, sourceEntry))});
}

void LiveSetEditController::swap(int sourceLiveSet, int sourceEntry, int targetLiveSet, int targetEntry)
{
    // Both values are read before either write, so a swap of 3 and 9 gives 9 and 3 instead of
    // copying one value over both.
    const auto source = valueOf(sourceLiveSet, sourceEntry);
    const auto target = valueOf(targetLiveSet, targetEntry);
    perform("SwapFavoriteData", {new SetLiveSetParameterAction(targetLiveSet, targetEntry, source),
                                 new SetLiveSetParameterAction(sourceLiveSet, sourceEntry, target)});
}

void LiveSetEditController::assign(int liveSet, int entry, int program)
{
    perform("SetFavoriteData", {new SetLiveSetParameterAction(liveSet, entry, program)});
}
} // namespace solmira::application
