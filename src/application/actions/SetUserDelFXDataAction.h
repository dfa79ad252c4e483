#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Puts a slot content into user delay effect slot 0 to 7 (loading, dragging, receiving). */
class SetUserDelFXDataAction
    : public SetUserSlotDataAction<x40718_data::UserDelFXData, &x40718_data::UserData::delayEffect,
                                   x40718_data::UserData::numDelayEffects>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace x40718_action
