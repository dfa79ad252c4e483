/*
 * Writes one live set entry of the library, keeping the value found at perform so undo can put it
 * back.
 */
#include "application/actions/SetLiveSetParameterAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
SetLiveSetParameterAction::SetLiveSetParameterAction(int set, int index, int value)
    : liveSet(set)
    , entry(index)
    , newValue(value)
{
}

bool SetLiveSetParameterAction::perform()
{
    auto& liveSets = data::DataCenter::getInstance()->getLibrary().liveSets();
    oldValue = liveSets.entry(liveSet, entry);
    // The old value is read before marking and writing, so a perform repeated after undo snapshots
    // afresh.
    markPerformed();
    liveSets.setEntry(liveSet, entry, newValue);
    return true;
}

bool SetLiveSetParameterAction::undo()
{
    data::DataCenter::getInstance()->getLibrary().liveSets().setEntry(liveSet, entry, oldValue);
    markUndone();
    return true;
}
} // namespace solmira::application
