#pragma once

#include "midi/emulator/EmulatorExchange.h"
#include "midi/emulator/EmulatorFaults.h"
#include "midi/emulator/InstrumentIdentity.h"
#include "midi/emulator/InstrumentMessageBuilder.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::midi
{
/** Makes the emulated instrument misbehave where a fault is armed for the exchange (EmulatorFaults),
    counts each fault that acts and names it for the exchange's log line (in acted).

    A plain value; the emulator guards it. A fault acts at most once per exchange.
*/
class EmulatorFaultInjector
{
public:
    /** For an instrument on global channel (0 to 15) with familyCode. */
    EmulatorFaultInjector(int channel, int familyCode);

    /** The armed faults and their counts. */
    EmulatorFaults& getFaults() noexcept { return faults; }
    const EmulatorFaults& getFaults() const noexcept { return faults; }

    /** Whether a fault takes the place of the instrument's answer on exchange: silence (answers
        becomes empty) or a negative acknowledgement (answers becomes that). */
    bool replacesAnswer(int exchange, std::vector<juce::MemoryBlock>& answers, juce::StringArray& acted);

    /** The identity a device inquiry reply reports on exchange: identity, with another maker,
        another family code or an old software version where those faults are armed. */
    InstrumentIdentity disguise(int exchange, InstrumentIdentity identity, juce::StringArray& acted);

    /** Cuts the last answer to half, sends another device's message first or delays every answer,
        where those faults are armed. */
    void disturb(EmulatorExchange& exchange, juce::StringArray& acted);

private:
    /** Whether fault is armed for exchange; if so it is counted and described in acted. */
    bool acts(EmulatorFault fault, int exchange, const juce::String& description, juce::StringArray& acted);

    EmulatorFaults faults;
    const InstrumentMessageBuilder instrument;
    /** Another device of the same maker: the next family code, on the same channel. */
    const InstrumentMessageBuilder unrelatedDevice;
};
} // namespace solmira::midi
