#pragma once

#include "midi/port/LoopbackMidiEndpoint.h"
#include "midi/port/MidiBytesReceiver.h"

#include <mutex>

namespace solmira::midi
{
/** Where an open loopback input takes its chunks. The port clears the receiver, under the lock,
    when it closes; a delivery holds the lock, so a closed port's receiver is never called. */
struct LoopbackInputLink
{
    std::mutex lock;
    MidiBytesReceiver* receiver = nullptr;
};

/** The shared state of one loopback device; the endpoint and the ports opened on it hold it. */
struct LoopbackMidiEndpoint::State
{
    explicit State(const juce::String& deviceName)
        : name(deviceName)
    {
    }

    const juce::String name;
    std::mutex lock; // guards everything below
    ReceiveFunction receiveFunction;
    std::vector<std::shared_ptr<LoopbackInputLink>> inputs;
    int numOpenOutputs = 0;
    bool refusesOpen = false;
    bool removed = false;
};

/** The loopback devices of the process, in creation order. Safe on any thread. */
class LoopbackMidiBus
{
public:
    static void add(std::shared_ptr<LoopbackMidiEndpoint::State> device);
    static void remove(const LoopbackMidiEndpoint::State* device);
    static std::vector<std::shared_ptr<LoopbackMidiEndpoint::State>> getDevices();
};
} // namespace solmira::midi
