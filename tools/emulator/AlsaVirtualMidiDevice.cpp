/*
 * Opens an RtMidi input and output virtual port of one name on the ALSA sequencer. Once receiving
 * starts, it hands each incoming message to the receive function, and it sends bytes out under a
 * lock.
 */
#include "AlsaVirtualMidiDevice.h"

AlsaVirtualMidiDevice::AlsaVirtualMidiDevice(const juce::String& portName, ReceiveFunction receiveFunction)
    : receive(std::move(receiveFunction))
{
    const auto name = portName.toStdString();
    try
    {
        auto in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, name);
        // Keeps system-exclusive messages and drops timing and active-sensing messages.
        in->ignoreTypes(false, true, true);
        in->openVirtualPort(name);
        auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, name);
        out->openVirtualPort(name);
        // Both are stored only once both ports have opened, so a failure leaves neither set and
        // isOpen false.
        input = std::move(in);
        output = std::move(out);
    }
    catch (const RtMidiError& failure)
    {
        error = failure.getMessage();
    }
}

AlsaVirtualMidiDevice::~AlsaVirtualMidiDevice()
{
    stopReceiving();
}

void AlsaVirtualMidiDevice::startReceiving()
{
    if (input != nullptr)
        input->setCallback(&AlsaVirtualMidiDevice::received, this);
}

void AlsaVirtualMidiDevice::stopReceiving()
{
    if (input != nullptr)
        input->closePort();
}

void AlsaVirtualMidiDevice::send(const std::uint8_t* bytes, int count)
{
    // Serialises sends that may come from different threads onto the one output.
    const std::lock_guard<std::mutex> guard(sendLock);
    if (output != nullptr)
        output->sendMessage(bytes, static_cast<std::size_t>(count));
}

// RtMidi calls this with the object given to setCallback as its user data; empty messages are
// dropped.
void AlsaVirtualMidiDevice::received(double, std::vector<unsigned char>* message, void* device)
{
    auto& self = *static_cast<AlsaVirtualMidiDevice*>(device);
    if (message != nullptr && !message->empty())
        self.receive(message->data(), static_cast<int>(message->size()));
}
