/*
 * Opens the emulator's two JACK ports and forwards incoming bytes to the receive function.
 * Forwarding is gated by a flag under a mutex, so start and stop control it from any thread.
 */
#include "JackVirtualMidiDevice.h"

JackVirtualMidiDevice::JackVirtualMidiDevice(std::shared_ptr<solmira::midi::JackMidiClient> client,
                                             ReceiveFunction receiveFunction)
    : receive(std::move(receiveFunction))
{
    // No client means no server: the device stays closed and only the error tells why.
    if (client == nullptr)
    {
        error = "no JACK server answers";
        return;
    }
    input = solmira::midi::JackMidiInput::open(client, "in", {}, *this);
    output = solmira::midi::JackMidiOutput::open(client, "out", {});
    // If either port failed, both are dropped so that isOpen() is false and nothing stays half
    // open.
    if (!isOpen())
    {
        error = "the JACK server refused the ports";
        output.reset();
        input.reset();
    }
}

JackVirtualMidiDevice::~JackVirtualMidiDevice()
{
    // Receiving stops before the ports go, so no receive call runs while the input is torn down.
    stopReceiving();
    input.reset();
    output.reset();
}

void JackVirtualMidiDevice::startReceiving()
{
    // Taking the same lock as midiBytesReceived means a receive call in progress finishes before
    // the flag changes.
    const std::lock_guard<std::mutex> guard(receiveLock);
    receiving = true;
}

void JackVirtualMidiDevice::stopReceiving()
{
    const std::lock_guard<std::mutex> guard(receiveLock);
    receiving = false;
}

void JackVirtualMidiDevice::send(const std::uint8_t* bytes, int count)
{
    // Empty messages and a closed device send nothing.
    if (output != nullptr && count > 0)
        output->send(bytes, count);
}

void JackVirtualMidiDevice::midiBytesReceived(const std::uint8_t* bytes, int count)
{
    // Holding the lock through the call is what lets stopReceiving promise that, once it returns,
    // receive is not called again.
    const std::lock_guard<std::mutex> guard(receiveLock);
    if (receiving)
        receive(bytes, count);
}
