#pragma once

#include "midi/emulator/EmulatorExchange.h"
#include "midi/emulator/EmulatorFaultInjector.h"
#include "midi/emulator/InstrumentIdentity.h"
#include "midi/emulator/InstrumentMemory.h"
#include "midi/emulator/InstrumentRequestClassifier.h"
#include "midi/emulator/InstrumentResponder.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

namespace solmira::midi
{
/** The instrument's side of the system-exclusive protocol: its memory and its answers.

    It answers the device search, the universal device inquiry, every request with its dump and
    every dump with an acknowledgement after storing it; a request it cannot serve gets a
    negative acknowledgement, a user unit that does not fit its module a user content error.
    Instrument messages are answered only on its global channel and for its family code.

    It sends nothing itself: handleMessage() returns the answers, and an EmulatorConnection (or the
    caller) sends them. Safe on any thread; one lock guards the memory and the faults.

    Each exchange goes through its parts in turn: InstrumentRequestClassifier tells whether the
    message is for the instrument, EmulatorFaultInjector may replace or disturb the answers that
    InstrumentResponder makes, and ExchangeSummary writes the log line.
*/
class InstrumentEmulator
{
public:
    /** Software version reported by the device inquiry: three numbers and a fourth byte. */
    using SoftwareVersion = InstrumentIdentity::SoftwareVersion;
    static constexpr SoftwareVersion defaultSoftwareVersion = InstrumentIdentity::defaultSoftwareVersion;
    /** The last version without user unit support, reported by the oldSoftwareVersion fault. */
    static constexpr SoftwareVersion oldSoftwareVersion = InstrumentIdentity::oldSoftwareVersion;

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
    const int channel;
    const InstrumentIdentity identity;
    const InstrumentRequestClassifier classifier;
    const InstrumentResponder responder;

    mutable std::mutex lock;
    InstrumentMemory memory;
    EmulatorFaultInjector faultInjector;
    int exchangeCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InstrumentEmulator)
};
} // namespace solmira::midi
