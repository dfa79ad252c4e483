/*
 * Plays the device side of a loopback device through a State shared with the bus and with every
 * port opened on it.
 */
#include "midi/port/LoopbackMidiEndpoint.h"

#include "midi/port/LoopbackMidiBus.h"

namespace solmira::midi
{
LoopbackMidiEndpoint::LoopbackMidiEndpoint(const juce::String& deviceName)
    : name(deviceName)
    , state(std::make_shared<State>(deviceName))
{
    LoopbackMidiBus::add(state);
}

LoopbackMidiEndpoint::~LoopbackMidiEndpoint()
{
    // Leaving the bus first stops new opens; ports already open still hold the State, which is
    // then marked removed and has no receive function.
    LoopbackMidiBus::remove(state.get());
    const std::lock_guard<std::mutex> guard(state->lock);
    state->removed = true;
    state->receiveFunction = nullptr;
}

void LoopbackMidiEndpoint::setReceiveFunction(ReceiveFunction function)
{
    const std::lock_guard<std::mutex> guard(state->lock);
    state->receiveFunction = std::move(function);
}

void LoopbackMidiEndpoint::send(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return;

    // The list is copied under the state lock and delivered outside it, so a receiver may open or
    // close ports on this device without deadlocking.
    std::vector<std::shared_ptr<LoopbackInputLink>> inputs;
    {
        const std::lock_guard<std::mutex> guard(state->lock);
        inputs = state->inputs;
    }
    for (const auto& link : inputs)
    {
        const std::lock_guard<std::mutex> guard(link->lock);
        if (link->receiver != nullptr)
            link->receiver->midiBytesReceived(bytes, count);
    }
}

void LoopbackMidiEndpoint::send(const std::vector<std::uint8_t>& bytes)
{
    send(bytes.data(), static_cast<int>(bytes.size()));
}

int LoopbackMidiEndpoint::getNumOpenInputs() const
{
    const std::lock_guard<std::mutex> guard(state->lock);
    return static_cast<int>(state->inputs.size());
}

int LoopbackMidiEndpoint::getNumOpenOutputs() const
{
    const std::lock_guard<std::mutex> guard(state->lock);
    return state->numOpenOutputs;
}

void LoopbackMidiEndpoint::setRefusesOpen(bool shouldRefuse)
{
    const std::lock_guard<std::mutex> guard(state->lock);
    state->refusesOpen = shouldRefuse;
}
} // namespace solmira::midi
