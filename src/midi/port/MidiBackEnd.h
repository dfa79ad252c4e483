#pragma once

#include "midi/port/MidiBytesReceiver.h"
#include "midi/port/MidiInputPort.h"
#include "midi/port/MidiOutputPort.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <memory>

namespace solmira::midi
{
/** One MIDI service (the ALSA sequencer, a JACK server, the in-process loopback): its ports and
    how to open them. Indices count from 0 in the order of the names lists. A service that is not
    running has no ports; nothing here throws.
*/
class MidiBackEnd
{
public:
    virtual ~MidiBackEnd() = default;

    /** A short lower-case name: "alsa", "jack" or "loopback". */
    virtual juce::String getServiceName() const = 0;

    /** The ports that can be opened as inputs (sources of MIDI), in index order. */
    virtual juce::StringArray getInputNames() = 0;

    /** The ports that can be opened as outputs (destinations of MIDI), in index order. */
    virtual juce::StringArray getOutputNames() = 0;

    /** Whether inputs hand their bytes over on a thread of the service's own, never on the
        thread of whoever sent them. Such bytes can be parsed where they arrive. */
    virtual bool deliversOnItsOwnThread() const { return false; }

    /** Opens input index; the receiver must outlive the port. nullptr when it cannot be opened. */
    virtual std::unique_ptr<MidiInputPort> openInput(int index, MidiBytesReceiver& receiver) = 0;

    /** Opens output index; nullptr when it cannot be opened. */
    virtual std::unique_ptr<MidiOutputPort> openOutput(int index) = 0;

    /** A count that grows whenever ports of other programs come or go, or the service itself
        restarts; compare two readings to tell whether open ports may have lost their other end.
        Stays 0 on a service that does not announce such changes. Costs no question to the service. */
    virtual std::uint64_t getGraphChanges() { return 0; }

    /** Leaves the MIDI service once no port is open any more, so that the process ends with none of
        the service's threads running; a later question connects again. Nothing by default. */
    virtual void disconnect() {}
};
} // namespace solmira::midi
