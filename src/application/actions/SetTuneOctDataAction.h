#pragma once

#include "application/actions/SetTuningDataAction.h"

namespace solmira::application
{
/** Puts a user octave tuning record into a slot (loading, receiving, copying and swapping tunings). */
class SetTuneOctDataAction : public SetTuningDataAction<data::TuneOctData, &data::DataCenter::tuneOct>
{
public:
    using SetTuningDataAction::SetTuningDataAction;
    int getSizeInUnits() override { return 124; }
};
} // namespace solmira::application
