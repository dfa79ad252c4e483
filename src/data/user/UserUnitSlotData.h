#pragma once

#include "data/user/UserSlotData.h"
#include "data/user/UserUnitKind.h"

namespace solmira::data
{
/** The content of one user unit slot of one kind (a UserUnitKind value). Each kind is a type of its
    own, so that a slot of one kind is never put where another kind belongs. */
template <int kind> class UserUnitSlotData : public UserSlotData
{
public:
    static constexpr int unitKind = kind;

    using UserSlotData::UserSlotData;
    UserUnitSlotData() = default;
};

/** One user oscillator slot (16 slots). */
using UserOscData = UserUnitSlotData<UserUnitKind::oscillator>;
/** One user modulation effect slot (16 slots). */
using UserModFXData = UserUnitSlotData<UserUnitKind::modulationEffect>;
/** One user delay effect slot (8 slots). */
using UserDelFXData = UserUnitSlotData<UserUnitKind::delayEffect>;
/** One user reverb effect slot (8 slots). */
using UserRevFXData = UserUnitSlotData<UserUnitKind::reverbEffect>;
} // namespace solmira::data
