#pragma once

#include "data/library/LibraryData.h"
#include "midi/sysex/SysExFormat.h"

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

namespace solmira::midi
{
/** What the instrument keeps: 500 program records, the 128-byte live set block, six user scales,
    six user octaves, the current (edit) program and tunings, and the user unit slots of the four
    modules. A plain value; every record is a byte block of its fixed size (SysExFormat), so it
    travels unchanged through dumps and library files.

    Indices are checked by the callers (InstrumentEmulator); accessors assume a valid index.
*/
class InstrumentMemory
{
public:
    static constexpr int programCount = data::LibraryData::programCount;
    static constexpr int tuningCount = SysExFormat::numberOfStoredTunings;
    static constexpr int firstModule = SysExFormat::Module::modulationEffect;
    static constexpr int lastModule = SysExFormat::Module::oscillator;

    /** One user unit slot: the unit's binary image, empty for an empty slot. Its first 32 bytes
        are the slot header the instrument reports. */
    using UserSlot = juce::MemoryBlock;

    /** The memory of an instrument holding the initial library: initial programs, empty live sets,
        equal-tempered tunings, empty user slots. */
    InstrumentMemory();

    /** Number of slots of a module (SysExFormat::Module), 0 for any other number. */
    static int getSlotCount(int module) noexcept;

    juce::MemoryBlock& program(int number) { return programs[static_cast<std::size_t>(number)]; }
    const juce::MemoryBlock& program(int number) const { return programs[static_cast<std::size_t>(number)]; }
    juce::MemoryBlock& tuneScale(int number) { return tuneScales[static_cast<std::size_t>(number)]; }
    const juce::MemoryBlock& tuneScale(int number) const { return tuneScales[static_cast<std::size_t>(number)]; }
    juce::MemoryBlock& tuneOct(int number) { return tuneOcts[static_cast<std::size_t>(number)]; }
    const juce::MemoryBlock& tuneOct(int number) const { return tuneOcts[static_cast<std::size_t>(number)]; }

    /** Slot of a module; module from firstModule to lastModule, slot below getSlotCount(module). */
    UserSlot& userSlot(int module, int slot);
    const UserSlot& userSlot(int module, int slot) const;

    /** The 32-byte header of a slot: the unit's first 32 bytes, zero-padded; all zero when empty. */
    juce::MemoryBlock getUserSlotHeader(int module, int slot) const;

    juce::MemoryBlock currentProgram;
    juce::MemoryBlock currentTuneScale;
    juce::MemoryBlock currentTuneOct;
    /** The 128-byte live set block; its entries sit where data::LiveSetBlockLayout says. */
    juce::MemoryBlock liveSetBlock;

    /** Takes the programs, live set entries and tunings of a library; the other bytes of the live
        set block, the current data and the user slots stay as they are. */
    void loadFrom(const data::LibraryData& library);

    /** Writes the programs, live set entries and tunings into a library; an entry that is not a
        program number (0 to 499) becomes an empty entry. */
    void storeTo(data::LibraryData& library) const;

private:
    std::vector<juce::MemoryBlock> programs;
    std::array<juce::MemoryBlock, tuningCount> tuneScales;
    std::array<juce::MemoryBlock, tuningCount> tuneOcts;
    std::array<std::vector<UserSlot>, lastModule - firstModule + 1> userSlots;
};
} // namespace solmira::midi
