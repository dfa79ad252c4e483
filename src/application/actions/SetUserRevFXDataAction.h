#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Puts a slot content into user reverb effect slot 0 to 7 (loading, dragging, receiving). */
class SetUserRevFXDataAction
    : public SetUserSlotDataAction<data::UserRevFXData, &data::UserData::reverbEffect, data::UserData::numReverbEffects>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace solmira::application
