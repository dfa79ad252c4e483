#pragma once

#include "data/CurrentTuneOctData.h"
#include "data/SetTuningEditAction.h"

namespace x40718_action
{
/** An edit of the octave tuning working copy, stored into its slot (templates, pasted and edited notes). */
class SetTuneOctEditAction : public SetTuningEditAction<x40718_data::CurrentTuneOctData, x40718_data::TuneOctData,
                                                        &x40718_data::DataCenter::tuneOct>
{
public:
    using SetTuningEditAction::SetTuningEditAction;
    int getSizeInUnits() override { return 100; }
};
} // namespace x40718_action
