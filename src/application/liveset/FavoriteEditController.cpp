/*
 * Edits live set entries through the application undo manager. Each public method wraps one or two
 * SetFavoriteParameterAction objects in a named transaction and then broadcasts one data change.
 * Entry values are read from the DataCenter library's live sets.
 */
#include "application/liveset/FavoriteEditController.h"

#include "application/ApplicationUndoManager.h"
#include "application/actions/SetFavoriteParameterAction.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"

namespace x40718_ui
{
namespace
{
// All actions of one call share one transaction, so a swap's two writes undo together. The undo
// manager takes ownership of the actions created with new.
void perform(const char* transaction, std::initializer_list<juce::UndoableAction*> actions)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction(transaction);
    for (auto* action : actions)
        undoManager->perform(action);
    // Listeners are notified once, after all actions have run.
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

int valueOf(int liveSet, int entry)
{
    return x40718_data::DataCenter::getInstance()->getLibrary().liveSets().entry(liveSet, entry);
}

using x40718_action::SetFavoriteParameterAction;
} // namespace

void FavoriteEditController::unassign(int liveSet, int entry)
{
    perform("NoAssignFavoriteData",
            {new SetFavoriteParameterAction(liveSet, entry, x40718_data::FavoriteData::emptyEntry)});
}

void FavoriteEditController::copy(int sourceLiveSet, int sourceEntry, int targetLiveSet, int targetEntry)
{
    // The source value is read when the call is made, so the target gets whatever the source holds
    // at that moment.
    perform("CopyFavoriteData",
            {new SetFavoriteParameterAction(targetLiveSet, targetEntry, valueOf(sourceLiveSet, sourceEntry))});
}

void FavoriteEditController::swap(int sourceLiveSet, int sourceEntry, int targetLiveSet, int targetEntry)
{
    // Both values are read before any action runs. For example, with source 7 and target 12, the
    // target becomes 7 and the source 12, rather than both ending up 7.
    const auto source = valueOf(sourceLiveSet, sourceEntry);
    const auto target = valueOf(targetLiveSet, targetEntry);
    perform("SwapFavoriteData", {new SetFavoriteParameterAction(targetLiveSet, targetEntry, source),
                                 new SetFavoriteParameterAction(sourceLiveSet, sourceEntry, target)});
}

void FavoriteEditController::assign(int liveSet, int entry, int program)
{
    perform("SetFavoriteData", {new SetFavoriteParameterAction(liveSet, entry, program)});
}
} // namespace x40718_ui
