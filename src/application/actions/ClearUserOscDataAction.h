/*
 * Clears a user oscillator slot by passing a value-initialised UserOscData to the generic
 * slot-setting base as the new content.
 */
#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Empties user oscillator slot 0 to 15. */
class ClearUserOscDataAction
    : public SetUserSlotDataAction<data::UserOscData, &data::UserData::oscillator, data::UserData::numOscillators>
{
public:
    explicit ClearUserOscDataAction(int slot)
        : SetUserSlotDataAction(slot, {})
    {
    }
};
} // namespace solmira::application
