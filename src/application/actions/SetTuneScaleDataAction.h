#pragma once

#include "application/actions/SetTuningDataAction.h"

namespace solmira::application
{
/** Puts a user scale tuning record into a slot (loading, receiving, copying and swapping tunings). */
class SetTuneScaleDataAction : public SetTuningDataAction<data::TuneScaleData, &data::DataCenter::tuneScale>
{
public:
    using SetTuningDataAction::SetTuningDataAction;
    int getSizeInUnits() override { return 820; }
};
} // namespace solmira::application
