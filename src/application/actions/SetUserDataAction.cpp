#include "application/actions/SetUserDataAction.h"

#include "data/DataCenter.h"

namespace x40718_action
{
SetUserDataAction::SetUserDataAction(const x40718_data::UserData& userData)
    : newUserData(userData)
{
}

bool SetUserDataAction::perform()
{
    auto& target = x40718_data::DataCenter::getInstance()->getUserData();
    oldUserData = target;
    markPerformed();
    target = newUserData;
    return true;
}

bool SetUserDataAction::undo()
{
    x40718_data::DataCenter::getInstance()->getUserData() = oldUserData;
    markUndone();
    return true;
}
} // namespace x40718_action
