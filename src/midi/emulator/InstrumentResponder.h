#pragma once

#include "midi/emulator/InstrumentIdentity.h"
#include "midi/emulator/InstrumentMemory.h"
#include "midi/emulator/InstrumentMessageBuilder.h"
#include "midi/emulator/InstrumentRequest.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solmira::midi
{
/** Answers what the instrument is asked, from and into its memory: the device inquiry and search
    with its identity, every request with its dump, every dump with an acknowledgement after
    storing it. A request it cannot serve gets a negative acknowledgement, a user unit that does not
    fit its module a user content error, a message cut short a data format error.

    A plain value; the caller guards the memory.
*/
class InstrumentResponder
{
public:
    using Answers = std::vector<juce::MemoryBlock>;

    /** For an instrument on global channel (0 to 15) with familyCode. */
    InstrumentResponder(int channel, int familyCode);

    /** The answers to request, which was classified from message, in the order they are sent.
        identity is what the device inquiry and search replies report. */
    Answers answer(const InstrumentRequest& request, const std::uint8_t* message, std::size_t length,
                   const InstrumentIdentity& identity, InstrumentMemory& memory) const;

private:
    Answers answerInstrumentMessage(std::uint8_t function, const std::uint8_t* message, std::size_t length,
                                    InstrumentMemory& memory) const;
    juce::MemoryBlock answerProgramRequest(const std::uint8_t* message, std::size_t length,
                                           const InstrumentMemory& memory) const;
    juce::MemoryBlock answerTuningRequest(std::uint8_t function, const std::uint8_t* message, std::size_t length,
                                          const InstrumentMemory& memory) const;
    juce::MemoryBlock answerUserSlotRequest(std::uint8_t function, const std::uint8_t* message, std::size_t length,
                                            InstrumentMemory& memory) const;
    juce::MemoryBlock answerDump(const std::uint8_t* message, std::size_t length, InstrumentMemory& memory) const;
    juce::MemoryBlock answerUserUnitDump(const std::uint8_t* message, std::size_t length,
                                         InstrumentMemory& memory) const;

    const SysExGenerator generator;
    const MidiMessageAnalyzer analyzer;
    const InstrumentMessageBuilder messages;
};
} // namespace solmira::midi
