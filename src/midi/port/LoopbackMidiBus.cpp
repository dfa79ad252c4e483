/*
 * Keeps the process-wide list of loopback devices behind one mutex; endpoints add and remove their
 * state, and readers get a copy.
 */
#include "midi/port/LoopbackMidiBus.h"

#include <algorithm>

namespace solmira::midi
{
namespace
{
struct Registry
{
    std::mutex lock;
    std::vector<std::shared_ptr<LoopbackMidiEndpoint::State>> devices;
};

Registry& getRegistry()
{
    // A function-local static is built on first use, and C++11 makes that construction
    // thread-safe, so static initialisation order does not matter.
    static Registry registry;
    return registry;
}
} // namespace

void LoopbackMidiBus::add(std::shared_ptr<LoopbackMidiEndpoint::State> device)
{
    auto& registry = getRegistry();
    const std::lock_guard<std::mutex> guard(registry.lock);
    registry.devices.push_back(std::move(device));
}

void LoopbackMidiBus::remove(const LoopbackMidiEndpoint::State* device)
{
    auto& registry = getRegistry();
    const std::lock_guard<std::mutex> guard(registry.lock);
    auto& devices = registry.devices;
    // Entries are matched by address, and every entry for that device is erased; an unknown
    // pointer leaves the list unchanged.
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [device](const auto& candidate) { return candidate.get() == device; }),
                  devices.end());
}

std::vector<std::shared_ptr<LoopbackMidiEndpoint::State>> LoopbackMidiBus::getDevices()
{
    auto& registry = getRegistry();
    const std::lock_guard<std::mutex> guard(registry.lock);
    // Returning a copy lets callers iterate without the lock, and the shared pointers keep each
    // device's state alive meanwhile.
    return registry.devices;
}
} // namespace solmira::midi
