#pragma once

#include "application/actions/SetTuningDataAction.h"

namespace x40718_action
{
/** Puts a user scale tuning record into a slot (loading, receiving, copying and swapping tunings). */
class SetTuneScaleDataAction
    : public SetTuningDataAction<x40718_data::TuneScaleData, &x40718_data::DataCenter::tuneScale>
{
public:
    using SetTuningDataAction::SetTuningDataAction;
    int getSizeInUnits() override { return 820; }
};
} // namespace x40718_action
