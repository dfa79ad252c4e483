#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Empties user delay effect slot 0 to 7. */
class ClearUserDelFXDataAction
    : public SetUserSlotDataAction<data::UserDelFXData, &data::UserData::delayEffect, data::UserData::numDelayEffects>
{
public:
    explicit ClearUserDelFXDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace solmira::application
