#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Empties user reverb effect slot 0 to 7. */
class ClearUserRevFXDataAction
    : public SetUserSlotDataAction<data::UserRevFXData, &data::UserData::reverbEffect, data::UserData::numReverbEffects>
{
public:
    explicit ClearUserRevFXDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace solmira::application
