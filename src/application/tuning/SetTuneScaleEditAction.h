#pragma once

#include "application/tuning/SetTuningEditAction.h"
#include "data/CurrentTuneScaleData.h"

namespace solmira::application
{
/** An edit of the scale tuning working copy, stored into its slot (templates, pasted and edited notes). */
class SetTuneScaleEditAction
    : public SetTuningEditAction<data::CurrentTuneScaleData, data::TuneScaleData, &data::DataCenter::tuneScale>
{
public:
    using SetTuningEditAction::SetTuningEditAction;
    int getSizeInUnits() override { return 796; }
};
} // namespace solmira::application
