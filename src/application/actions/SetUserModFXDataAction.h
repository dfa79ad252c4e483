#pragma once

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
/** Puts a slot content into user modulation effect slot 0 to 15 (loading, dragging, receiving). */
class SetUserModFXDataAction : public SetUserSlotDataAction<data::UserModFXData, &data::UserData::modulationEffect,
                                                            data::UserData::numModulationEffects>
{
public:
    using SetUserSlotDataAction::SetUserSlotDataAction;
};
} // namespace solmira::application
