#pragma once

#include "data/user/UserSlotData.h"
#include "data/user/UserUnitKind.h"

namespace solmira::data
{
/** The content of one user delay effect slot (8 slots). */
class UserDelFXData : public UserSlotData
{
public:
    static constexpr int unitKind = UserUnitKind::delayEffect;

    using UserSlotData::UserSlotData;
    UserDelFXData() = default;
};
} // namespace solmira::data
