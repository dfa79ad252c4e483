#pragma once

#include "application/DataEditAction.h"
#include "data/DataCenter.h"

namespace solmira::application
{
/** Puts a slot content into one user unit slot; undo puts the old content back.

    Unlike the other actions it refuses a slot outside its kind's range: perform() and undo() then
    return false and change nothing, so the undo manager drops the action.
*/
template <class SlotData, SlotData& (data::UserData::*Slot)(int), int numSlots>
class SetUserSlotDataAction : public DataEditAction
{
public:
    SetUserSlotDataAction(int slotIndex, const SlotData& content)
        : slot(slotIndex)
        , newContent(content)
    {
    }

    bool perform() override
    {
        if (!juce::isPositiveAndBelow(slot, numSlots))
            return false;
        auto& target = slotData();
        oldContent = target;
        markPerformed();
        target = newContent;
        return true;
    }

    bool undo() override
    {
        if (!juce::isPositiveAndBelow(slot, numSlots))
            return false;
        slotData() = oldContent;
        markUndone();
        return true;
    }

    int getSizeInUnits() override { return 116; }

private:
    SlotData& slotData() const { return (data::DataCenter::getInstance()->getUserData().*Slot)(slot); }

    const int slot;
    const SlotData newContent;
    SlotData oldContent;
};

/** Empties one user unit slot: puts an empty slot content there, with the same undo and range check. */
template <class SlotData, SlotData& (data::UserData::*Slot)(int), int numSlots>
class ClearUserSlotDataAction : public SetUserSlotDataAction<SlotData, Slot, numSlots>
{
public:
    explicit ClearUserSlotDataAction(int slotIndex)
        : SetUserSlotDataAction<SlotData, Slot, numSlots>(slotIndex, {})
    {
    }
};

/** The actions of each kind of user unit slot (loading, dragging, receiving and clearing). */
using SetUserOscDataAction =
    SetUserSlotDataAction<data::UserOscData, &data::UserData::oscillator, data::UserData::numOscillators>;
using SetUserModFXDataAction =
    SetUserSlotDataAction<data::UserModFXData, &data::UserData::modulationEffect, data::UserData::numModulationEffects>;
using SetUserDelFXDataAction =
    SetUserSlotDataAction<data::UserDelFXData, &data::UserData::delayEffect, data::UserData::numDelayEffects>;
using SetUserRevFXDataAction =
    SetUserSlotDataAction<data::UserRevFXData, &data::UserData::reverbEffect, data::UserData::numReverbEffects>;
using ClearUserOscDataAction =
    ClearUserSlotDataAction<data::UserOscData, &data::UserData::oscillator, data::UserData::numOscillators>;
using ClearUserModFXDataAction = ClearUserSlotDataAction<data::UserModFXData, &data::UserData::modulationEffect,
                                                         data::UserData::numModulationEffects>;
using ClearUserDelFXDataAction =
    ClearUserSlotDataAction<data::UserDelFXData, &data::UserData::delayEffect, data::UserData::numDelayEffects>;
using ClearUserRevFXDataAction =
    ClearUserSlotDataAction<data::UserRevFXData, &data::UserData::reverbEffect, data::UserData::numReverbEffects>;
} // namespace solmira::application
