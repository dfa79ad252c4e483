#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Empties user delay effect slot 0 to 7. */
class ClearUserDelFXDataAction
    : public SetUserSlotDataAction<x40718_data::UserDelFXData, &x40718_data::UserData::delayEffect,
                                   x40718_data::UserData::numDelayEffects>
{
public:
    explicit ClearUserDelFXDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace x40718_action
