#pragma once

#include "application/DataEditAction.h"
#include "data/CurrentTuningKinds.h"
#include "data/DataCenter.h"

namespace solmira::application
{
/** Records an edit of a tuning working copy: captures the working copy at creation; perform() puts it
    back into the working copy and stores it into the slot (which hands it to the live transmission);
    undo() puts the slot's old record back into the data center. */
template <class Current, class Tuning, Tuning& (data::DataCenter::*Slot)(int), int sizeInUnits>
class SetTuningEditAction : public DataEditAction
{
public:
    explicit SetTuningEditAction(int tuningSlot)
        : slot(tuningSlot)
        , editedRecord(Current::getInstance()->getRecord())
    {
    }

    bool perform() override
    {
        oldTuning = slotData();
        markPerformed();
        auto* current = Current::getInstance();
        current->setRecord(editedRecord.data(), editedRecord.size());
        current->storeToSlot(slot);
        return true;
    }

    bool undo() override
    {
        slotData() = oldTuning;
        markUndone();
        return true;
    }

    int getSizeInUnits() override { return sizeInUnits; }

private:
    /** The data center slot that storeToSlot(slot) writes. */
    Tuning& slotData() const { return (data::DataCenter::getInstance()->*Slot)(Current::tuningFor(slot)); }

    const int slot;
    const typename Tuning::Record editedRecord;
    Tuning oldTuning;
};

/** Edits of the tuning working copies, stored into their slots (templates, pasted and edited notes). */
using SetTuneScaleEditAction =
    SetTuningEditAction<data::CurrentTuneScaleData, data::TuneScaleData, &data::DataCenter::tuneScale, 796>;
using SetTuneOctEditAction =
    SetTuningEditAction<data::CurrentTuneOctData, data::TuneOctData, &data::DataCenter::tuneOct, 100>;
} // namespace solmira::application
