#pragma once

#include "data/CurrentTuneScaleData.h"
#include "data/SetTuningEditAction.h"

namespace solmira::data
{
/** An edit of the scale tuning working copy, stored into its slot (templates, pasted and edited notes). */
class SetTuneScaleEditAction : public SetTuningEditAction<CurrentTuneScaleData, TuneScaleData, &DataCenter::tuneScale>
{
public:
    using SetTuningEditAction::SetTuningEditAction;
    int getSizeInUnits() override { return 796; }
};
} // namespace solmira::data
