#pragma once

#include "data/CurrentTuneOctData.h"
#include "data/SetTuningEditAction.h"

namespace solmira::data
{
/** An edit of the octave tuning working copy, stored into its slot (templates, pasted and edited notes). */
class SetTuneOctEditAction : public SetTuningEditAction<CurrentTuneOctData, TuneOctData, &DataCenter::tuneOct>
{
public:
    using SetTuningEditAction::SetTuningEditAction;
    int getSizeInUnits() override { return 100; }
};
} // namespace solmira::data
