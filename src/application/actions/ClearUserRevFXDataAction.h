#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Empties user reverb effect slot 0 to 7. */
class ClearUserRevFXDataAction
    : public SetUserSlotDataAction<x40718_data::UserRevFXData, &x40718_data::UserData::reverbEffect,
                                   x40718_data::UserData::numReverbEffects>
{
public:
    explicit ClearUserRevFXDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace x40718_action
