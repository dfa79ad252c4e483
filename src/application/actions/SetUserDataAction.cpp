/*
 * Swaps the data center's whole user data for a new copy and back: perform() saves the current
 * contents before overwriting them.
 */
#include "application/actions/SetUserDataAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
SetUserDataAction::SetUserDataAction(const data::UserData& userData)
    : newUserData(userData)
{
}

bool SetUserDataAction::perform()
{
    auto& target = data::DataCenter::getInstance()->getUserData();
    // Taken on every perform, so a redo after later edits still undoes to the state just before
    // it.
    oldUserData = target;
    markPerformed();
    target = newUserData;
    return true;
}

bool SetUserDataAction::undo()
{
    data::DataCenter::getInstance()->getUserData() = oldUserData;
    markUndone();
    return true;
}
} // namespace solmira::application
