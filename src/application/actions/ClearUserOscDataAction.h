#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Empties user oscillator slot 0 to 15. */
class ClearUserOscDataAction
    : public SetUserSlotDataAction<x40718_data::UserOscData, &x40718_data::UserData::oscillator,
                                   x40718_data::UserData::numOscillators>
{
public:
    explicit ClearUserOscDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace x40718_action
