#pragma once

#include "application/tuning/SetTuningEditAction.h"
#include "data/CurrentTuneOctData.h"

namespace solmira::application
{
/** An edit of the octave tuning working copy, stored into its slot (templates, pasted and edited notes). */
class SetTuneOctEditAction
    : public SetTuningEditAction<data::CurrentTuneOctData, data::TuneOctData, &data::DataCenter::tuneOct>
{
public:
    using SetTuningEditAction::SetTuningEditAction;
    int getSizeInUnits() override { return 100; }
};
} // namespace solmira::application
