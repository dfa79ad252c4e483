#pragma once

#include "application/actions/SetTuningDataAction.h"

namespace x40718_action
{
/** Puts a user octave tuning record into a slot (loading, receiving, copying and swapping tunings). */
class SetTuneOctDataAction : public SetTuningDataAction<x40718_data::TuneOctData, &x40718_data::DataCenter::tuneOct>
{
public:
    using SetTuningDataAction::SetTuningDataAction;
    int getSizeInUnits() override { return 124; }
};
} // namespace x40718_action
