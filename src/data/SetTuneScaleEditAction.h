#pragma once

#include "data/CurrentTuneScaleData.h"
#include "data/SetTuningEditAction.h"

namespace x40718_action
{
/** An edit of the scale tuning working copy, stored into its slot (templates, pasted and edited notes). */
class SetTuneScaleEditAction : public SetTuningEditAction<x40718_data::CurrentTuneScaleData, x40718_data::TuneScaleData,
                                                          &x40718_data::DataCenter::tuneScale>
{
public:
    using SetTuningEditAction::SetTuningEditAction;
    int getSizeInUnits() override { return 796; }
};
} // namespace x40718_action
