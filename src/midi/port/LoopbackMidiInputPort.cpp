/*
 * Attaches one receiver to a loopback device through a shared link that the device's send copies
 * and calls under the link's lock.
 */
#include "midi/port/LoopbackMidiInputPort.h"

#include <algorithm>

namespace solmira::midi
{
LoopbackMidiInputPort::LoopbackMidiInputPort(std::shared_ptr<LoopbackMidiEndpoint::State> openedDevice,
                                             MidiBytesReceiver& receiver)
    : device(std::move(openedDevice))
    , link(std::make_shared<LoopbackInputLink>())
{
    link->receiver = &receiver;
    const std::lock_guard<std::mutex> guard(device->lock);
    device->inputs.push_back(link);
}

LoopbackMidiInputPort::~LoopbackMidiInputPort()
{
    {
        const std::lock_guard<std::mutex> guard(device->lock);
        auto& inputs = device->inputs;
        inputs.erase(std::remove(inputs.begin(), inputs.end(), link), inputs.end());
    }
    // Taking the link's lock waits for a delivery in progress, so a sender still holding a copied
    // list cannot call the receiver once this returns.
    const std::lock_guard<std::mutex> guard(link->lock);
    link->receiver = nullptr;
}
} // namespace solmira::midi
