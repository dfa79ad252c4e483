/*
 * Exposes the loopback devices as a back end: inputs and outputs share one name list in creation
 * order, and an index picks a device from a fresh snapshot.
 */
#include "midi/port/LoopbackMidiBackEnd.h"

#include "midi/port/LoopbackMidiBus.h"
#include "midi/port/LoopbackMidiInputPort.h"
#include "midi/port/LoopbackMidiOutputPort.h"

namespace solmira::midi
{
namespace
{
juce::StringArray getDeviceNames()
{
    juce::StringArray names;
    for (const auto& device : LoopbackMidiBus::getDevices())
        names.add(device->name);
    return names;
}

/** The device at index, unless it is out of range or refuses to open. */
std::shared_ptr<LoopbackMidiEndpoint::State> getOpenableDevice(int index)
{
    const auto devices = LoopbackMidiBus::getDevices();
    // Negative indices and those at or past the device count are rejected; with three devices,
    // index 3 gives nullptr.
    if (!juce::isPositiveAndBelow(index, devices.size()))
        return nullptr;
    auto device = devices[static_cast<std::size_t>(index)];
    // refusesOpen is read under the device's lock because setRefusesOpen can change it from
    // another thread.
    const std::lock_guard<std::mutex> guard(device->lock);
    return device->refusesOpen ? nullptr : device;
}
} // namespace

juce::StringArray LoopbackMidiBackEnd::getInputNames()
{
    return getDeviceNames();
}

juce::StringArray LoopbackMidiBackEnd::getOutputNames()
{
    return getDeviceNames();
}

std::unique_ptr<MidiInputPort> LoopbackMidiBackEnd::openInput(int index, MidiBytesReceiver& receiver)
{
    if (auto device = getOpenableDevice(index))
        return std::make_unique<LoopbackMidiInputPort>(std::move(device), receiver);
    return nullptr;
}

std::unique_ptr<MidiOutputPort> LoopbackMidiBackEnd::openOutput(int index)
{
    if (auto device = getOpenableDevice(index))
        return std::make_unique<LoopbackMidiOutputPort>(std::move(device));
    return nullptr;
}
} // namespace solmira::midi
