#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Puts a slot content into user delay effect slot 0 to 7 (loading, dragging, receiving). */
class SetUserDelFXDataAction
    : public SetUserSlotDataAction<data::UserDelFXData, &data::UserData::delayEffect, data::UserData::numDelayEffects>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace solmira::application
