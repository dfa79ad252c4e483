#pragma once

#include "VirtualMidiDevice.h"

#include <jack/jack.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

/** The emulator's ports on JACK: one client with the MIDI ports "in" and "out".

    Incoming events go to the receive function on JACK's process thread; sent messages are queued
    and written out by the process callback, after the incoming events of the cycle were handled.
    So an answer sent from inside the receive function leaves in the same cycle as its request,
    as fast as the instrument on a cable could answer.
*/
class JackVirtualMidiDevice : public VirtualMidiDevice
{
public:
    JackVirtualMidiDevice(const juce::String& clientName, ReceiveFunction receive);
    ~JackVirtualMidiDevice() override;

    bool isOpen() const noexcept override { return client != nullptr; }
    const juce::String& getError() const noexcept override { return error; }
    void startReceiving() override;
    void stopReceiving() override;
    void send(const std::uint8_t* bytes, int count) override;

    /** Whether a JACK server runs that this process can reach; never starts one. */
    static bool isServerRunning();

private:
    static int process(jack_nframes_t frames, void* self);
    void receiveEvents(void* inBuffer);
    void writeQueued(void* outBuffer);
    bool waitUntilSent(int timeoutMs);

    ReceiveFunction receive;
    jack_client_t* client = nullptr;
    jack_port_t* input = nullptr;
    jack_port_t* output = nullptr;
    juce::String error;

    std::mutex receiveLock;
    bool receiving = false;

    std::mutex queueLock;
    std::condition_variable drained;
    std::deque<std::vector<std::uint8_t>> queue;
    std::size_t writtenOfFront = 0;

    JUCE_DECLARE_NON_COPYABLE(JackVirtualMidiDevice)
};
