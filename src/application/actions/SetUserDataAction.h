#pragma once

#include "application/DataEditAction.h"
#include "data/user/UserData.h"

namespace x40718_action
{
/** Replaces all user unit slots; undo puts all old slots back. */
class SetUserDataAction : public DataEditAction
{
public:
    explicit SetUserDataAction(const x40718_data::UserData& userData);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 5840; }

private:
    const x40718_data::UserData newUserData;
    x40718_data::UserData oldUserData;
};
} // namespace x40718_action
