#pragma once

#include "application/DataEditAction.h"
#include "data/DataCenter.h"

namespace solmira::application
{
/** Puts a tuning record into a user tuning slot of the data center; undo puts the old record back
    (loading, receiving, copying and swapping tunings). Records only: the slot keeps its texts. A bad
    slot works on the spare tuning. */
template <class Tuning, Tuning& (data::DataCenter::*Slot)(int), int sizeInUnits>
class SetTuningDataAction : public DataEditAction
{
public:
    SetTuningDataAction(int tuningSlot, const Tuning& tuning)
        : slot(tuningSlot)
        , newTuning(tuning)
    {
    }

    bool perform() override
    {
        auto& target = (data::DataCenter::getInstance()->*Slot)(slot);
        oldTuning = target;
        markPerformed();
        target = newTuning;
        return true;
    }

    bool undo() override
    {
        (data::DataCenter::getInstance()->*Slot)(slot) = oldTuning;
        markUndone();
        return true;
    }

    int getSizeInUnits() override { return sizeInUnits; }

private:
    const int slot;
    const Tuning newTuning;
    Tuning oldTuning;
};

using SetTuneScaleDataAction = SetTuningDataAction<data::TuneScaleData, &data::DataCenter::tuneScale, 820>;
using SetTuneOctDataAction = SetTuningDataAction<data::TuneOctData, &data::DataCenter::tuneOct, 124>;
} // namespace solmira::application
