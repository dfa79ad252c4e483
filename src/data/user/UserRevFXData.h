#pragma once

#include "data/user/UserSlotData.h"
#include "data/user/UserUnitKind.h"

namespace solmira::data
{
/** The content of one user reverb effect slot (8 slots). */
class UserRevFXData : public UserSlotData
{
public:
    static constexpr int unitKind = UserUnitKind::reverbEffect;

    using UserSlotData::UserSlotData;
    UserRevFXData() = default;
};
} // namespace solmira::data
