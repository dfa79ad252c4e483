#pragma once

#include <juce_core/juce_core.h>

#include <rtmidi/RtMidi.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

/** A virtual MIDI input and output that other programs connect to, on JACK or on the ALSA
    sequencer: the emulator's side of the cable.

    Both ports are named portName. On JACK the output's client gets a suffix from the server
    ("solmira emulator-01"), because input and output are separate clients there.
*/
class VirtualMidiDevice
{
public:
    /** Receives the bytes of each incoming message on the service's thread. */
    using ReceiveFunction = std::function<void(const std::uint8_t* bytes, int count)>;

    /** Opens both ports on the service; isOpen() tells whether that worked, getError() why not. */
    VirtualMidiDevice(bool useJack, const juce::String& portName, ReceiveFunction receive);
    ~VirtualMidiDevice();

    bool isOpen() const noexcept { return input != nullptr && output != nullptr; }
    const juce::String& getError() const noexcept { return error; }

    /** Stops handing incoming messages to the receive function; once it returns, it is not called again. */
    void stopReceiving();

    /** Sends one complete message; safe on any thread, messages never interleave. */
    void send(const std::uint8_t* bytes, int count);

    /** Whether a JACK server runs that this process can reach; never starts one. */
    static bool isJackServerRunning();

private:
    static void received(double timeStamp, std::vector<unsigned char>* message, void* device);

    ReceiveFunction receive;
    std::unique_ptr<RtMidiIn> input;
    std::unique_ptr<RtMidiOut> output;
    std::mutex sendLock;
    juce::String error;

    JUCE_DECLARE_NON_COPYABLE(VirtualMidiDevice)
};
