#pragma once

#include "VirtualMidiDevice.h"

#include "midi/port/JackMidiClient.h"
#include "midi/port/JackMidiInput.h"
#include "midi/port/JackMidiOutput.h"

#include <mutex>

/** The emulator's ports on JACK: the MIDI ports "in" and "out" of the process's one JACK client.

    Incoming events go to the receive function on the client's delivery thread; sent messages
    leave with the next process cycle. So an answer sent from inside the receive function leaves
    within a cycle or two of its request, as fast as the instrument on a cable could answer.
*/
class JackVirtualMidiDevice : public VirtualMidiDevice, private solmira::midi::MidiBytesReceiver
{
public:
    /** Opens the ports on client, which is nullptr when no JACK server answered. */
    JackVirtualMidiDevice(std::shared_ptr<solmira::midi::JackMidiClient> client, ReceiveFunction receive);

    /** Closes the ports after the messages already sent (a last note-off) have left. */
    ~JackVirtualMidiDevice() override;

    bool isOpen() const noexcept override { return input != nullptr && output != nullptr; }
    const juce::String& getError() const noexcept override { return error; }
    void startReceiving() override;
    void stopReceiving() override;
    void send(const std::uint8_t* bytes, int count) override;

private:
    void midiBytesReceived(const std::uint8_t* bytes, int count) override;

    ReceiveFunction receive;
    juce::String error;

    std::mutex receiveLock;
    bool receiving = false;

    std::unique_ptr<solmira::midi::JackMidiInput> input;
    std::unique_ptr<solmira::midi::JackMidiOutput> output;

    JUCE_DECLARE_NON_COPYABLE(JackVirtualMidiDevice)
};
