#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Puts a slot content into user oscillator slot 0 to 15 (loading, dragging, receiving). */
class SetUserOscDataAction : public SetUserSlotDataAction<x40718_data::UserOscData, &x40718_data::UserData::oscillator,
                                                          x40718_data::UserData::numOscillators>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace x40718_action
