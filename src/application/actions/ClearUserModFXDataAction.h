#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Empties user modulation effect slot 0 to 15. */
class ClearUserModFXDataAction
    : public SetUserSlotDataAction<x40718_data::UserModFXData, &x40718_data::UserData::modulationEffect,
                                   x40718_data::UserData::numModulationEffects>
{
public:
    explicit ClearUserModFXDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace x40718_action
