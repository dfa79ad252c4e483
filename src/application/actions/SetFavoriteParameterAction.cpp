/*
 * Sets one live set entry in the x40718_data DataCenter's library, keeping the old value for undo.
 */
#include "application/actions/SetFavoriteParameterAction.h"

#include "data/DataCenter.h"

namespace x40718_action
{
SetFavoriteParameterAction::SetFavoriteParameterAction(int set, int index, int value)
    : liveSet(set)
    , entry(index)
    , newValue(value)
{
}

bool SetFavoriteParameterAction::perform()
{
    auto& liveSets = x40718_data::DataCenter::getInstance()->getLibrary().liveSets();
    // Read at perform, not construction, so undo restores the value found right before this
    // action.
    oldValue = liveSets.entry(liveSet, entry);
    markPerformed();
    liveSets.setEntry(liveSet, entry, newValue);
    return true;
}

bool SetFavoriteParameterAction::undo()
{
    x40718_data::DataCenter::getInstance()->getLibrary().liveSets().setEntry(liveSet, entry, oldValue);
    markUndone();
    return true;
}
} // namespace x40718_action
