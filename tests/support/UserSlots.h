#pragma once

#include "application/ApplicationUndoManager.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/DataCenter.h"

#include <cstring>
#include <memory>
#include <vector>

namespace solmira::test
{
/** The data center's user unit slots as the user unit list tests see them. */
struct UserSlots
{
    /** A unit binary of the family's kind whose header names it name. */
    static juce::MemoryBlock unitNamed(const application::UserUnitFamily& family, const juce::String& name)
    {
        juce::MemoryBlock binary(64, true);
        binary[0] = (char) family.unitKind;
        std::memcpy(static_cast<char*>(binary.getData()) + data::UserUnitHeader::nameOffset, name.toRawUTF8(),
                    (size_t) juce::jmin(name.getNumBytesAsUTF8(), (size_t) data::UserUnitHeader::nameLength));
        return binary;
    }

    /** Every slot of every list holds a unit named "<tab>-<slot>"; no selections, no undo history. */
    static void fillEverySlot()
    {
        reset();
        for (const auto& family : application::UserUnitFamily::all())
            for (int slot = 0; slot < family.slotCount; ++slot)
            {
                const auto name = juce::String(family.tab) + "-" + juce::String(slot);
                std::unique_ptr<juce::UndoableAction>(
                    family.makeSetAction(slot, data::UserSlotData(unitNamed(family, name))))
                    ->perform();
            }
        application::ApplicationUndoManager::getInstance()->clearUndoHistory();
    }

    /** Empty slots, empty selections, no undo history. */
    static void reset()
    {
        data::DataCenter::getInstance()->getUserData() = data::UserData();
        for (const auto& family : application::UserUnitFamily::all())
            family.selection().setSelection({});
        application::ApplicationUndoManager::getInstance()->clearUndoHistory();
    }

    static juce::String nameOf(const application::UserUnitFamily& family, int slot)
    {
        return family.slotOf(data::DataCenter::getInstance()->getUserData(), slot).nameText();
    }

    static std::vector<juce::String> namesOf(const application::UserUnitFamily& family)
    {
        std::vector<juce::String> names;
        for (int slot = 0; slot < family.slotCount; ++slot)
            names.push_back(nameOf(family, slot));
        return names;
    }

    /** The names of every list, in tab order. */
    static std::vector<std::vector<juce::String>> namesOfEveryList()
    {
        std::vector<std::vector<juce::String>> lists;
        for (const auto& family : application::UserUnitFamily::all())
            lists.push_back(namesOf(family));
        return lists;
    }
};
} // namespace solmira::test
