#pragma once

#include "midi/emulator/EmulatorExchange.h"
#include "midi/emulator/EmulatorFaults.h"
#include "midi/emulator/InstrumentMemory.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

namespace x40718_midi
{
/** The instrument's side of the system-exclusive protocol: its memory and its answers.

    It answers the device search, the universal device inquiry, every request with its dump and
    every dump with an acknowledgement after storing it; a request it cannot serve gets a
    negative acknowledgement, a user unit that does not fit its module a user content error.
    Instrument messages are answered only on its global channel and for its family code.

    It sends nothing itself: handleMessage() returns the answers, and an EmulatorConnection (or the
    caller) sends them. Safe on any thread; one lock guards the memory and the faults.
*/
class InstrumentEmulator
{
public:
    /** Software version reported by the device inquiry: three numbers and a fourth byte. */
    using SoftwareVersion = std::array<std::uint8_t, 4>;
    static constexpr SoftwareVersion defaultSoftwareVersion{1, 1, 0, 0};
    /** The last version without user unit support, reported by the oldSoftwareVersion fault. */
    static constexpr SoftwareVersion oldSoftwareVersion{SysExFormat::DeviceInquiry::lastVersionWithoutUserUnits[0],
                                                        SysExFormat::DeviceInquiry::lastVersionWithoutUserUnits[1],
                                                        SysExFormat::DeviceInquiry::lastVersionWithoutUserUnits[2], 0};

    /** An instrument on global channel (0 to 15) holding the initial memory. */
    explicit InstrumentEmulator(int channel = 0, int familyCode = SysExFormat::instrumentFamilyCode);

    int getChannel() const noexcept { return channel; }

    /** Handles one complete system-exclusive message (F0 to F7) and returns what to answer. */
    EmulatorExchange handleMessage(const std::uint8_t* message, std::size_t length);

    /** A copy of the memory, or the memory replaced as a whole. */
    InstrumentMemory getMemory() const;
    void setMemory(const InstrumentMemory& newMemory);

    /** Runs change on the memory under the lock; change must not call back into the emulator. */
    void changeMemory(const std::function<void(InstrumentMemory&)>& change);

    /** Arms a fault (EmulatorFaults::arm). */
    void armFault(EmulatorFault fault, int exchange, int parameter = 0);
    void disarmFault(EmulatorFault fault);

    /** How often fault acted. */
    int getFaultCount(EmulatorFault fault) const;

    /** How many exchanges there were. */
    int getExchangeCount() const;

private:
    struct Reply;

    Reply answerInstrumentMessage(const std::uint8_t* message, std::size_t length);
    Reply answerDump(const std::uint8_t* message, std::size_t length);
    Reply answerTuningRequest(std::uint8_t function, const std::uint8_t* message, std::size_t length);
    Reply answerUserSlotRequest(std::uint8_t function, const std::uint8_t* message, std::size_t length);
    Reply answerUserUnitDump(const std::uint8_t* message, std::size_t length);
    juce::MemoryBlock makeDeviceInquiryReply(int exchange, juce::StringArray& acted);
    juce::MemoryBlock makeSearchReply(std::uint8_t echo) const;
    juce::MemoryBlock makeShortMessage(std::uint8_t function) const;
    juce::MemoryBlock makeUserSlotReply(int module, int slot) const;
    juce::MemoryBlock makeUnrelatedMessage() const;
    bool isForThisInstrument(const std::uint8_t* message, std::size_t length) const noexcept;
    void applyFaults(EmulatorExchange& exchange, juce::StringArray& acted);

    const int channel;
    const int familyCode;
    const SysExGenerator generator;
    const MidiMessageAnalyzer analyzer;

    mutable std::mutex lock;
    InstrumentMemory memory;
    EmulatorFaults faults;
    int exchangeCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InstrumentEmulator)
};
} // namespace x40718_midi
