#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Puts a slot content into user modulation effect slot 0 to 15 (loading, dragging, receiving). */
class SetUserModFXDataAction
    : public SetUserSlotDataAction<x40718_data::UserModFXData, &x40718_data::UserData::modulationEffect,
                                   x40718_data::UserData::numModulationEffects>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace x40718_action
