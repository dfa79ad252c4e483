#pragma once

#include "data/user/UserSlotData.h"
#include "data/user/UserUnitKind.h"

namespace solmira::data
{
/** The content of one user oscillator slot (16 slots). */
class UserOscData : public UserSlotData
{
public:
    static constexpr int unitKind = UserUnitKind::oscillator;

    using UserSlotData::UserSlotData;
    UserOscData() = default;
};
} // namespace solmira::data
