#pragma once

#include "application/DataEditAction.h"
#include "data/user/UserData.h"

namespace solmira::application
{
/** Replaces all user unit slots; undo puts all old slots back. */
class SetUserDataAction : public DataEditAction
{
public:
    explicit SetUserDataAction(const data::UserData& userData);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 5840; }

private:
    const data::UserData newUserData;
    data::UserData oldUserData;
};
} // namespace solmira::application
