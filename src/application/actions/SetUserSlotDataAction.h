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
} // namespace solmira::application
