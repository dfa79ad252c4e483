/*
 * Hands each send straight to the loopback device's receive function on the sender's thread. The
 * constructor and destructor keep the device's count of open outputs, and send() serialises
 * callers, then checks cancellation and whether the device still exists before delivering.
 */
#include "midi/port/LoopbackMidiOutputPort.h"

namespace solmira::midi
{
LoopbackMidiOutputPort::LoopbackMidiOutputPort(std::shared_ptr<LoopbackMidiEndpoint::State> openedDevice)
    : device(std::move(openedDevice))
{
    const std::lock_guard<std::mutex> guard(device->lock);
    ++device->numOpenOutputs;
}

LoopbackMidiOutputPort::~LoopbackMidiOutputPort()
{
    const std::lock_guard<std::mutex> guard(device->lock);
    --device->numOpenOutputs;
}

bool LoopbackMidiOutputPort::send(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return false;

    // Held for the whole delivery, so concurrent sends reach the receiver one after the other and
    // never interleave.
    const std::lock_guard<std::mutex> sending(sendLock);
    if (cancelled)
        return false;

    LoopbackMidiEndpoint::ReceiveFunction receive;
    {
        const std::lock_guard<std::mutex> guard(device->lock);
        if (device->removed)
            return false;
        // The receive function is copied under the device lock and called after the lock is
        // released, so a slow receiver never holds up others that need the device lock.
        receive = device->receiveFunction;
    }
    if (receive)
        receive(bytes, count);
    return true;
}
} // namespace solmira::midi
