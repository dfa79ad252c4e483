#pragma once

#include "midi/emulator/EmulatorConnection.h"
#include "midi/emulator/InstrumentEmulator.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace solmira::test
{
/** The instrument emulator on a loopback device, as LoopbackInstrumentEmulator is, that also keeps
    the messages of the current transfer and can cancel that transfer from inside one exchange.

    The loopback hands every message over on the sending thread, the communication thread, so a
    cancel asked for there lands while that exchange is in flight, as a Cancel click between two
    exchanges would.
*/
class SoakInstrument
{
public:
    using Message = std::vector<std::uint8_t>;

    /** An instrument on global channel (0 to 15) on the loopback device name. */
    SoakInstrument(const juce::String& name, int channel);
    ~SoakInstrument();

    midi::InstrumentEmulator& getEmulator() noexcept { return emulator; }

    /** Forgets the messages of the last transfer. The communication thread is asked to exit
        when message number cancelAtMessage (from 1; 0 for never) of the next transfer arrives.
        Between transfers only. */
    void beginTransfer(int cancelAtMessage);

    /** The messages received since beginTransfer(), whole, in order. */
    std::vector<Message> getReceived() const;

    /** Blocks until every answer so far is sent, late ones included, or timeoutMs passed. */
    bool waitUntilAnswered(int timeoutMs) { return connection.waitUntilSent(timeoutMs); }

private:
    void receive(const std::uint8_t* bytes, int count);

    midi::LoopbackMidiEndpoint endpoint;
    midi::InstrumentEmulator emulator;
    midi::EmulatorConnection connection;

    mutable std::mutex lock;
    std::vector<Message> received;
    int cancelAt = 0;

    JUCE_DECLARE_NON_COPYABLE(SoakInstrument)
};
} // namespace solmira::test
