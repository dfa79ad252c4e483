#pragma once

#include "data/user/UserSlotData.h"
#include "data/user/UserUnitKind.h"

namespace solmira::data
{
/** The content of one user modulation effect slot (16 slots). */
class UserModFXData : public UserSlotData
{
public:
    static constexpr int unitKind = UserUnitKind::modulationEffect;

    using UserSlotData::UserSlotData;
    UserModFXData() = default;
};
} // namespace solmira::data
