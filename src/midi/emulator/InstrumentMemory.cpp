/*
 * Builds the instrument's initial memory and moves its programs, tunings and live set entries to
 * and from a library. The constructor sizes the records with zeros, lets loadFrom overwrite
 * programs and tunings from a default LibraryData, and copies the first of each into the current
 * edit data; user slots get one empty block per slot of each module. loadFrom and storeTo copy
 * records byte for byte and leave the user slots and current data alone.
 */
#include "midi/emulator/InstrumentMemory.h"

#include "data/library/LiveSetBlockLayout.h"
#include "data/user/UserData.h"

namespace solmira::midi
{
namespace
{
// The tuning arrays are sized by the format but filled by index from a library, so the two counts
// must agree or loadFrom and storeTo would skip records or step past an array's end.
static_assert(InstrumentMemory::tuningCount == data::LibraryData::tuneScaleCount &&
                  InstrumentMemory::tuningCount == data::LibraryData::tuneOctCount,
              "the instrument stores as many tunings as a library holds");

juce::MemoryBlock zeros(std::size_t size)
{
    // The true argument clears the new block, so each record starts as zero bytes.
    return juce::MemoryBlock(size, true);
}

template <class Record> juce::MemoryBlock blockOf(const Record& record)
{
    // Copies any record type offering data() and size() into a block of the same length.
    return juce::MemoryBlock(record.data(), record.size());
}
} // namespace

InstrumentMemory::InstrumentMemory()
    : currentProgram(zeros(SysExFormat::programRecordSize))
    , currentTuneScale(zeros(SysExFormat::tuneScaleRecordSize))
    , currentTuneOct(zeros(SysExFormat::tuneOctRecordSize))
    , liveSetBlock(zeros(SysExFormat::liveSetRecordSize))
    , programs(static_cast<std::size_t>(programCount), zeros(SysExFormat::programRecordSize))
{
    // userSlots is indexed from firstModule; a number in the range that getSlotCount does not know
    // gets an empty vector.
    for (int module = firstModule; module <= lastModule; ++module)
        userSlots[static_cast<std::size_t>(module - firstModule)].resize(
            static_cast<std::size_t>(getSlotCount(module)));

    const data::LibraryData initialLibrary;
    loadFrom(initialLibrary);
    // Taken after loadFrom, so the edit buffer starts as a copy of program 0 and the first tunings
    // rather than zeros.
    currentProgram = programs.front();
    currentTuneScale = tuneScales.front();
    currentTuneOct = tuneOcts.front();
}

int InstrumentMemory::getSlotCount(int module) noexcept
{
    using data::UserData;
    switch (module)
    {
    case SysExFormat::Module::modulationEffect:
        return UserData::numModulationEffects;
    case SysExFormat::Module::delayEffect:
        return UserData::numDelayEffects;
    case SysExFormat::Module::reverbEffect:
        return UserData::numReverbEffects;
    case SysExFormat::Module::oscillator:
        return UserData::numOscillators;
    default:
        return 0;
    }
}

InstrumentMemory::UserSlot& InstrumentMemory::userSlot(int module, int slot)
{
    return userSlots[static_cast<std::size_t>(module - firstModule)][static_cast<std::size_t>(slot)];
}

const InstrumentMemory::UserSlot& InstrumentMemory::userSlot(int module, int slot) const
{
    return userSlots[static_cast<std::size_t>(module - firstModule)][static_cast<std::size_t>(slot)];
}

juce::MemoryBlock InstrumentMemory::getUserSlotHeader(int module, int slot) const
{
    const auto& unit = userSlot(module, slot);
    // A unit shorter than the header is padded with zeros, e.g. a 10-byte unit gives its 10 bytes
    // then 22 zeros; a longer one is cut to the header size.
    auto header = zeros(SysExFormat::userSlotHeaderSize);
    header.copyFrom(unit.getData(), 0, std::min(unit.getSize(), header.getSize()));
    return header;
}

void InstrumentMemory::loadFrom(const data::LibraryData& library)
{
    // Each block is replaced whole, so it takes the length of the library's record.
    for (int number = 0; number < programCount; ++number)
        program(number) = blockOf(library.program(number).getRecord());
    for (int number = 0; number < tuningCount; ++number)
    {
        tuneScale(number) = blockOf(library.tuneScale(number).getRecord());
        tuneOct(number) = blockOf(library.tuneOct(number).getRecord());
    }
    data::LiveSetBlockLayout::writeEntries(library.liveSets(), liveSetBlock);
}

void InstrumentMemory::storeTo(data::LibraryData& library) const
{
    for (int number = 0; number < programCount; ++number)
        library.program(number).setRecord(program(number).getData(), program(number).getSize());
    for (int number = 0; number < tuningCount; ++number)
    {
        library.tuneScale(number).setRecord(tuneScale(number).getData(), tuneScale(number).getSize());
        library.tuneOct(number).setRecord(tuneOct(number).getData(), tuneOct(number).getSize());
    }
    data::LiveSetBlockLayout::readEntries(liveSetBlock, library.liveSets());
}
} // namespace solmira::midi
