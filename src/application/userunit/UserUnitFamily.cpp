/*
 * Builds the table of the four user unit families at compile time. FamilyFunctions binds one slot
 * type, its UserData accessor and its set and clear actions into static functions. describe packs
 * the addresses of those functions, together with the tab, slot count and names, into a
 * UserUnitFamily. The lookups all, ofTab, ofUnitKind and of search that fixed table.
 */
#include "application/userunit/UserUnitFamily.h"

#include "application/actions/SetUserSlotDataAction.h"

namespace solmira::application
{
namespace
{
using data::UserData;
using data::UserSlotData;
using data::UserUnitKind;

template <class SlotData, const SlotData& (UserData::*accessor)(int) const, class SetAction, class ClearAction>
struct FamilyFunctions
{
    // The slot kinds add nothing to their base, so assigning the base copies a slot whole.
    static_assert(sizeof(SlotData) == sizeof(UserSlotData));

    // getInstance makes the kind's selection singleton on first use, which the startup sequence
    // relies on.
    static UserSlotSelection& selection() { return *SelectedUserSlotStatus<SlotData::unitKind>::getInstance(); }
    static const UserSlotData& slotOf(const UserData& data, int index) { return (data.*accessor)(index); }
    static juce::UndoableAction* makeSetAction(int slot, const UserSlotData& content)
    {
        SlotData typed;
        static_cast<UserSlotData&>(typed) = content;
        return new SetAction(slot, typed);
    }
    static juce::UndoableAction* makeClearAction(int slot) { return new ClearAction(slot); }

    static constexpr UserUnitFamily describe(int tab, int slotCount, const char* tableName, const char* clear,
                                             const char* load)
    {
        // Braced initialization fills UserUnitFamily's members in declaration order, so these
        // values must follow that order.
        return {SlotData::unitKind, tab,     slotCount,      tableName,       clear, load,
                &selection,         &slotOf, &makeSetAction, &makeClearAction};
    }
};

using Oscillators =
    FamilyFunctions<data::UserOscData, &UserData::oscillator, SetUserOscDataAction, ClearUserOscDataAction>;
using ModulationEffects =
    FamilyFunctions<data::UserModFXData, &UserData::modulationEffect, SetUserModFXDataAction, ClearUserModFXDataAction>;
using DelayEffects =
    FamilyFunctions<data::UserDelFXData, &UserData::delayEffect, SetUserDelFXDataAction, ClearUserDelFXDataAction>;
using ReverbEffects =
    FamilyFunctions<data::UserRevFXData, &UserData::reverbEffect, SetUserRevFXDataAction, ClearUserRevFXDataAction>;

// Tabs 1 to 4 hold oscillators, modulation, delay and reverb effects; ofTab and ofUnitKind search
// these four in this order.
constexpr std::array<UserUnitFamily, 4> families{
    Oscillators::describe(1, UserData::numOscillators, "User Osc. List", "ClearUserOscData", "LoadUserOscData"),
    ModulationEffects::describe(2, UserData::numModulationEffects, "User ModFX List", "ClearUserModFXData",
                                "LoadUserModFXData"),
    DelayEffects::describe(3, UserData::numDelayEffects, "User DelFX List", "ClearUserDelFXData", "LoadUserDelFXData"),
    ReverbEffects::describe(4, UserData::numReverbEffects, "User RevFX List", "ClearUserRevFXData",
                            "LoadUserRevFXData"),
};
} // namespace

const std::array<UserUnitFamily, 4>& UserUnitFamily::all()
{
    return families;
}

// A tab outside 1 to 4 finds no family and gives nullptr.
const UserUnitFamily* UserUnitFamily::ofTab(int tab)
{
    for (const auto& family : families)
        if (family.tab == tab)
            return &family;
    return nullptr;
}

const UserUnitFamily* UserUnitFamily::ofUnitKind(int unitKind)
{
    for (const auto& family : families)
        if (family.unitKind == unitKind)
            return &family;
    return nullptr;
}

const UserUnitFamily& UserUnitFamily::of(int unitKind)
{
    const auto* family = ofUnitKind(unitKind);
    jassert(family != nullptr);
    // An unknown kind trips the assertion in debug builds and otherwise falls back to the
    // oscillator family, which comes first in the table.
    return family != nullptr ? *family : families.front();
}
} // namespace solmira::application
