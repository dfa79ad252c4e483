#pragma once

#include "Injection.h"
#include "TransferKind.h"
#include "data/library/LibraryData.h"
#include "data/user/UserData.h"
#include "midi/emulator/InstrumentMemory.h"
#include "midi/sysex/SysExFormat.h"

#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace solmira_test
{
constexpr int userSlotCount = x40718_data::UserData::numOscillators + x40718_data::UserData::numModulationEffects +
                              x40718_data::UserData::numDelayEffects + x40718_data::UserData::numReverbEffects;

/** The user slot modules in the order the processes handle them. */
constexpr int moduleOrder[] = {
    x40718_midi::SysExFormat::Module::oscillator, x40718_midi::SysExFormat::Module::modulationEffect,
    x40718_midi::SysExFormat::Module::delayEffect, x40718_midi::SysExFormat::Module::reverbEffect};

/** The slot of a module (SysExFormat::Module) in user data, const or not. */
template <class Data, class Slot = std::conditional_t<std::is_const_v<Data>, const x40718_data::UserSlotData,
                                                      x40718_data::UserSlotData>>
Slot& slotOf(Data& data, int module, int slot)
{
    switch (module)
    {
    case x40718_midi::SysExFormat::Module::oscillator:
        return data.oscillator(slot);
    case x40718_midi::SysExFormat::Module::modulationEffect:
        return data.modulationEffect(slot);
    case x40718_midi::SysExFormat::Module::delayEffect:
        return data.delayEffect(slot);
    default:
        return data.reverbEffect(slot);
    }
}

/** Calls visit(module, slot) for every user slot, in the processes' order. */
inline void forEachUserSlot(const std::function<void(int module, int slot)>& visit)
{
    for (const auto module : moduleOrder)
        for (int slot = 0; slot < x40718_midi::InstrumentMemory::getSlotCount(module); ++slot)
            visit(module, slot);
}

/** The module and slot of the user slot at index (0 to 47) in the processes' order. */
inline std::pair<int, int> userSlotAt(int index)
{
    for (const auto module : moduleOrder)
    {
        if (index < x40718_midi::InstrumentMemory::getSlotCount(module))
            return {module, index};
        index -= x40718_midi::InstrumentMemory::getSlotCount(module);
    }
    return {moduleOrder[0], 0};
}

/** Everything one transfer works on: what the caller hands in and what it should find afterwards. */
struct SoakTransfer
{
    TransferKind kind = TransferKind::receiveLibrary;
    Injection injection;
    x40718_data::LibraryData library;
    std::vector<int> selection;
    int number = 0;
    x40718_data::ProgramData program;
    x40718_data::TuneScaleData scale;
    x40718_data::TuneOctData octave;
    x40718_data::UserData userData;
    /** writeUserData: what each instrument slot holds after a successful run, by module and slot. */
    std::map<std::pair<int, int>, juce::MemoryBlock> expectedSlots;
};
} // namespace solmira_test
