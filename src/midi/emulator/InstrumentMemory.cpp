#include "midi/emulator/InstrumentMemory.h"

#include "data/library/LibraryData.h"

namespace x40718_midi
{
namespace
{
/** The live set block: 32 bytes per live set, entries as little-endian 16-bit values from byte 4. */
constexpr int livesetStride = 32;
constexpr int firstEntryOffset = 4;
constexpr int entrySize = 2;
constexpr int bitsPerByte = 8;

int entryOffset(int liveSet, int entry)
{
    return livesetStride * liveSet + firstEntryOffset + entrySize * entry;
}

juce::MemoryBlock zeros(std::size_t size)
{
    return juce::MemoryBlock(size, true);
}

template <class Record> juce::MemoryBlock blockOf(const Record& record)
{
    return juce::MemoryBlock(record.data(), record.size());
}
} // namespace

InstrumentMemory::InstrumentMemory()
    : currentProgram(zeros(SysExFormat::programRecordSize))
    , currentTuneScale(zeros(SysExFormat::tuneScaleRecordSize))
    , currentTuneOct(zeros(SysExFormat::tuneOctRecordSize))
    , livesetBlock(zeros(SysExFormat::livesetRecordSize))
    , programs(static_cast<std::size_t>(programCount), zeros(SysExFormat::programRecordSize))
{
    for (int module = firstModule; module <= lastModule; ++module)
        userSlots[static_cast<std::size_t>(module - firstModule)].resize(
            static_cast<std::size_t>(getSlotCount(module)));

    const x40718_data::LibraryData initialLibrary;
    loadFrom(initialLibrary);
    currentProgram = programs.front();
    currentTuneScale = tuneScales.front();
    currentTuneOct = tuneOcts.front();
}

int InstrumentMemory::getSlotCount(int module) noexcept
{
    constexpr int effectSlots = 8;
    constexpr int manySlots = 16;
    switch (module)
    {
    case SysExFormat::Module::modulationEffect:
    case SysExFormat::Module::oscillator:
        return manySlots;
    case SysExFormat::Module::delayEffect:
    case SysExFormat::Module::reverbEffect:
        return effectSlots;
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
    auto header = zeros(SysExFormat::userSlotHeaderSize);
    header.copyFrom(unit.getData(), 0, std::min(unit.getSize(), header.getSize()));
    return header;
}

void InstrumentMemory::loadFrom(const x40718_data::LibraryData& library)
{
    for (int number = 0; number < programCount; ++number)
        program(number) = blockOf(library.program(number).getRecord());
    for (int number = 0; number < tuningCount; ++number)
    {
        tuneScale(number) = blockOf(library.tuneScale(number).getRecord());
        tuneOct(number) = blockOf(library.tuneOct(number).getRecord());
    }

    auto* block = static_cast<juce::uint8*>(livesetBlock.getData());
    const auto& liveSets = library.liveSets();
    for (int liveSet = 0; liveSet < x40718_data::FavoriteData::liveSetCount; ++liveSet)
        for (int entry = 0; entry < x40718_data::FavoriteData::entriesPerLiveSet; ++entry)
        {
            const auto value = liveSets.entry(liveSet, entry);
            const auto offset = entryOffset(liveSet, entry);
            block[offset] = static_cast<juce::uint8>(value & 0xFF);
            block[offset + 1] = static_cast<juce::uint8>((value >> bitsPerByte) & 0xFF);
        }
}

void InstrumentMemory::storeTo(x40718_data::LibraryData& library) const
{
    for (int number = 0; number < programCount; ++number)
        library.program(number).setRecord(program(number).getData(), program(number).getSize());
    for (int number = 0; number < tuningCount; ++number)
    {
        library.tuneScale(number).setRecord(tuneScale(number).getData(), tuneScale(number).getSize());
        library.tuneOct(number).setRecord(tuneOct(number).getData(), tuneOct(number).getSize());
    }

    const auto* block = static_cast<const juce::uint8*>(livesetBlock.getData());
    auto& liveSets = library.liveSets();
    for (int liveSet = 0; liveSet < x40718_data::FavoriteData::liveSetCount; ++liveSet)
        for (int entry = 0; entry < x40718_data::FavoriteData::entriesPerLiveSet; ++entry)
        {
            const auto offset = entryOffset(liveSet, entry);
            const auto value = block[offset] | block[offset + 1] << bitsPerByte;
            liveSets.setEntry(liveSet, entry, value < programCount ? value : x40718_data::FavoriteData::emptyEntry);
        }
}
} // namespace x40718_midi
