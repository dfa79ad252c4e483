/*
 * Clears a user modulation effect slot by handing the slot-setting base a value-initialised
 * UserModFXData as the new content; the base does the rest.
 */
#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Empties user modulation effect slot 0 to 15. */
class ClearUserModFXDataAction : public SetUserSlotDataAction<data::UserModFXData, &data::UserData::modulationEffect,
                                                              data::UserData::numModulationEffects>
{
public:
    explicit ClearUserModFXDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace solmira::application
