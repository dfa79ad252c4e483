#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace x40718_action
{
/** Puts a slot content into user reverb effect slot 0 to 7 (loading, dragging, receiving). */
class SetUserRevFXDataAction
    : public SetUserSlotDataAction<x40718_data::UserRevFXData, &x40718_data::UserData::reverbEffect,
                                   x40718_data::UserData::numReverbEffects>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace x40718_action
