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

namespace solmira::test
{
constexpr int userSlotCount = data::UserData::numOscillators + data::UserData::numModulationEffects +
                              data::UserData::numDelayEffects + data::UserData::numReverbEffects;

/** The user slot modules in the order the processes handle them. */
constexpr int moduleOrder[] = {midi::SysExFormat::Module::oscillator, midi::SysExFormat::Module::modulationEffect,
                               midi::SysExFormat::Module::delayEffect, midi::SysExFormat::Module::reverbEffect};

/** The slot of a module (SysExFormat::Module) in user data, const or not. */
template <class Data,
          class Slot = std::conditional_t<std::is_const_v<Data>, const data::UserSlotData, data::UserSlotData>>
Slot& slotOf(Data& data, int module, int slot)
{
    switch (module)
    {
    case midi::SysExFormat::Module::oscillator:
        return data.oscillator(slot);
    case midi::SysExFormat::Module::modulationEffect:
        return data.modulationEffect(slot);
    case midi::SysExFormat::Module::delayEffect:
        return data.delayEffect(slot);
    default:
        return data.reverbEffect(slot);
    }
}

/** Calls visit(module, slot) for every user slot, in the processes' order. */
inline void forEachUserSlot(const std::function<void(int module, int slot)>& visit)
{
    for (const auto module : moduleOrder)
        for (int slot = 0; slot < midi::InstrumentMemory::getSlotCount(module); ++slot)
            visit(module, slot);
}

/** The module and slot of the user slot at index (0 to 47) in the processes' order. */
inline std::pair<int, int> userSlotAt(int index)
{
    for (const auto module : moduleOrder)
    {
        if (index < midi::InstrumentMemory::getSlotCount(module))
            return {module, index};
        index -= midi::InstrumentMemory::getSlotCount(module);
    }
    return {moduleOrder[0], 0};
}

/** Everything one transfer works on: what the caller hands in and what it should find afterwards. */
struct SoakTransfer
{
    TransferKind kind = TransferKind::receiveLibrary;
    Injection injection;
    data::LibraryData library;
    std::vector<int> selection;
    int number = 0;
    data::ProgramData program;
    data::TuneScaleData scale;
    data::TuneOctData octave;
    data::UserData userData;
    /** writeUserData: what each instrument slot holds after a successful run, by module and slot. */
    std::map<std::pair<int, int>, juce::MemoryBlock> expectedSlots;
};
} // namespace solmira::test
