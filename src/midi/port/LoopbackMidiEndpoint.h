#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace solmira::midi
{
class LoopbackMidiBus;

/** A virtual MIDI device inside this process, the other end of the loopback back end: tests and
    the instrument emulator play the device's side through it.

    While it exists, its name is an input and an output of the loopback back end, after the
    endpoints created before it. Bytes sent to an output opened on it reach its receive function;
    bytes it sends reach every input opened on it, as one chunk per send. Both run synchronously
    on the sending thread. Safe on any thread.
*/
class LoopbackMidiEndpoint
{
public:
    using ReceiveFunction = std::function<void(const std::uint8_t* bytes, int count)>;

    explicit LoopbackMidiEndpoint(const juce::String& name);
    ~LoopbackMidiEndpoint();

    const juce::String& getName() const noexcept { return name; }

    /** Called with every chunk sent to this device, on the sender's thread; it may send. */
    void setReceiveFunction(ReceiveFunction function);

    /** Hands bytes, as one chunk, to every input opened on this device. */
    void send(const std::uint8_t* bytes, int count);
    void send(const std::vector<std::uint8_t>& bytes);

    /** How many inputs of the port layer are open on this device. */
    int getNumOpenInputs() const;

    /** How many outputs of the port layer are open on this device. */
    int getNumOpenOutputs() const;

    /** While set, opening this device as an input or output fails, as a device held by another
        program would. */
    void setRefusesOpen(bool shouldRefuse);

    /** The device's shared state, reached by the loopback back end. */
    struct State;

private:
    juce::String name;
    std::shared_ptr<State> state;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LoopbackMidiEndpoint)
};
} // namespace solmira::midi
