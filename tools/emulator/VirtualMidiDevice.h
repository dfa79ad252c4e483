#pragma once

#include "midi/port/JackMidiClient.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>
#include <memory>

/** A virtual MIDI input and output that other programs connect to: the emulator's side of the cable. */
class VirtualMidiDevice
{
public:
    /** Receives the bytes of each incoming message, or a piece of a long one, on the service's thread. */
    using ReceiveFunction = std::function<void(const std::uint8_t* bytes, int count)>;

    /** Opens both ports on JACK (on jackClient, named after the client, which is nullptr when no
        server answered) or on the ALSA sequencer (named portName); isOpen() tells whether that
        worked, getError() why not. */
    static std::unique_ptr<VirtualMidiDevice> open(bool useJack,
                                                   std::shared_ptr<solmira::midi::JackMidiClient> jackClient,
                                                   const juce::String& portName, ReceiveFunction receive);

    virtual ~VirtualMidiDevice() = default;

    virtual bool isOpen() const noexcept = 0;
    virtual const juce::String& getError() const noexcept = 0;

    /** Starts handing incoming messages to the receive function; messages before are not kept. */
    virtual void startReceiving() = 0;

    /** Stops handing incoming messages to the receive function; once it returns, it is not called again. */
    virtual void stopReceiving() = 0;

    /** Sends one complete message; safe on any thread, messages never interleave. */
    virtual void send(const std::uint8_t* bytes, int count) = 0;
};
