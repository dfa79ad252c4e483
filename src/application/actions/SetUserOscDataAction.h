#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Puts a slot content into user oscillator slot 0 to 15 (loading, dragging, receiving). */
class SetUserOscDataAction
    : public SetUserSlotDataAction<data::UserOscData, &data::UserData::oscillator, data::UserData::numOscillators>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace solmira::application
