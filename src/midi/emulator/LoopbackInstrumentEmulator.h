#pragma once

#include "midi/emulator/EmulatorConnection.h"
#include "midi/emulator/InstrumentEmulator.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <juce_core/juce_core.h>

namespace solmira::midi
{
/** An instrument emulator on a device of the loopback back end: while it exists, name is an input
    and an output of that back end, and what the port layer sends there is answered as the
    instrument would. For tests of everything that talks to the instrument.
*/
class LoopbackInstrumentEmulator
{
public:
    /** The device name; the emulator on global channel 0. */
    explicit LoopbackInstrumentEmulator(const juce::String& name = "solmira emulator", int channel = 0);

    /** Detaches from the device, then stops answering; pending answers are dropped. */
    ~LoopbackInstrumentEmulator();

    InstrumentEmulator& getEmulator() noexcept { return emulator; }
    LoopbackMidiEndpoint& getEndpoint() noexcept { return endpoint; }

    /** Blocks until every answer so far is sent or timeoutMs passed; true when all were. */
    bool waitUntilAnswered(int timeoutMs) { return connection.waitUntilSent(timeoutMs); }

private:
    LoopbackMidiEndpoint endpoint;
    InstrumentEmulator emulator;
    EmulatorConnection connection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LoopbackInstrumentEmulator)
};
} // namespace solmira::midi
