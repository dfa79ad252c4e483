/*
 * The ALSA-sequencer device. The constructor opens both virtual ports or keeps RtMidi's error
 * text, and the static received is the callback RtMidi calls with this object as its user data.
 */
#pragma once

#include "VirtualMidiDevice.h"

#include <rtmidi/RtMidi.h>

#include <mutex>
#include <vector>

/** The emulator's ports on the ALSA sequencer, through RtMidi's virtual ports. */
class AlsaVirtualMidiDevice : public VirtualMidiDevice
{
public:
    AlsaVirtualMidiDevice(const juce::String& portName, ReceiveFunction receive);
    ~AlsaVirtualMidiDevice() override;

    /* True only when the constructor opened both ports. */
    bool isOpen() const noexcept override { return input != nullptr && output != nullptr; }
    const juce::String& getError() const noexcept override { return error; }
    void startReceiving() override;
    void stopReceiving() override;
    void send(const std::uint8_t* bytes, int count) override;

private:
    static void received(double timeStamp, std::vector<unsigned char>* message, void* device);

    ReceiveFunction receive;
    std::unique_ptr<RtMidiIn> input;
    std::unique_ptr<RtMidiOut> output;
    std::mutex sendLock;
    juce::String error;

    JUCE_DECLARE_NON_COPYABLE(AlsaVirtualMidiDevice)
};
