#pragma once

#include "midi/port/LoopbackMidiBus.h"
#include "midi/port/MidiOutputPort.h"

#include <atomic>

namespace solmira::midi
{
/** An output opened on a loopback device: each send reaches the device's receive function, as
    one chunk, before send() returns. */
class LoopbackMidiOutputPort : public MidiOutputPort
{
public:
    explicit LoopbackMidiOutputPort(std::shared_ptr<LoopbackMidiEndpoint::State> device);
    ~LoopbackMidiOutputPort() override;

    /** False once cancelled or when the device no longer exists. */
    bool send(const std::uint8_t* bytes, int count) override;
    void cancel() override { cancelled = true; }

private:
    std::shared_ptr<LoopbackMidiEndpoint::State> device;
    std::mutex sendLock;
    std::atomic<bool> cancelled{false};
};
} // namespace solmira::midi
