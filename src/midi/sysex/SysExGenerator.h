#pragma once

#include "midi/sysex/SysExFormat.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace solmira::midi
{
/** Builds the system-exclusive messages that the system sends to the instrument.

    A plain value without threads or locks. Every operation returns the complete message, F0 to F7.
    Records are passed as byte blocks of their fixed size (SysExFormat); a block of another size
    is a programmer error and gives an empty message, which nothing sends.
*/
class SysExGenerator
{
public:
    /** A generator for the instrument on the given global channel (low nibble used) and family code. */
    SysExGenerator(int channel, int familyCode) noexcept;
    virtual ~SysExGenerator() = default;

    /** The universal device inquiry F0 7E 7F 06 01 F7. */
    static juce::MemoryBlock makeDeviceInquiry();

    juce::MemoryBlock makeProgramDumpRequest(int number) const;
    juce::MemoryBlock makeLiveSetDumpRequest() const;
    juce::MemoryBlock makeTuneScaleDumpRequest(int number) const;
    juce::MemoryBlock makeTuneOctDumpRequest(int number) const;

    /** module is one of SysExFormat::Module. */
    juce::MemoryBlock makeUserSlotDataRequest(int module, int slot) const;
    juce::MemoryBlock makeUserSlotClearRequest(int module, int slot) const;
    juce::MemoryBlock makeUserSlotMoveRequest(int module, int from, int to) const;

    /** program: the 336-byte program record. */
    juce::MemoryBlock makeCurrentProgramDump(const juce::MemoryBlock& program) const;
    juce::MemoryBlock makeProgramDump(int number, const juce::MemoryBlock& program) const;
    /** record: the 128-byte live set record. */
    juce::MemoryBlock makeLiveSetDump(const juce::MemoryBlock& record) const;
    /** scale: the 384-byte user scale record; the current variants address the edit tuning. */
    juce::MemoryBlock makeCurrentTuneScaleDump(const juce::MemoryBlock& scale) const;
    juce::MemoryBlock makeTuneScaleDump(int number, const juce::MemoryBlock& scale) const;
    /** octave: the 36-byte user octave record. */
    juce::MemoryBlock makeCurrentTuneOctDump(const juce::MemoryBlock& octave) const;
    juce::MemoryBlock makeTuneOctDump(int number, const juce::MemoryBlock& octave) const;
    /** unit: the unit data of any size; it travels after its length and four zero bytes. */
    juce::MemoryBlock makeUserUnitDump(int module, int slot, const juce::MemoryBlock& unit) const;

    /** A message of any function code: the maker header, the arguments' low 7 bits, then F7. The
        requests above are such messages; the instrument emulator builds its answers with it. */
    juce::MemoryBlock makeMessage(uint8_t function, std::initializer_list<int> arguments) const;

private:
    juce::MemoryBlock makeHeader(uint8_t function) const;
    juce::MemoryBlock makeDump(const SysExFormat::DumpLayout& layout, int number,
                               const juce::MemoryBlock& record) const;

    int channel;
    uint8_t manufacturerId;
    uint8_t familyHigh;
    uint8_t familyLow;
};
} // namespace solmira::midi
