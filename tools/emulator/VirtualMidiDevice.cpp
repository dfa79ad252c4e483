#include "VirtualMidiDevice.h"

#include "midi/port/JackServer.h"

#include <jack/jack.h>

VirtualMidiDevice::VirtualMidiDevice(bool useJack, const juce::String& portName, ReceiveFunction receiveFunction)
    : receive(std::move(receiveFunction))
{
    const auto api = useJack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
    const auto name = portName.toStdString();
    try
    {
        auto in = std::make_unique<RtMidiIn>(api, name);
        in->ignoreTypes(false, true, true);
        in->setCallback(&VirtualMidiDevice::received, this);
        in->openVirtualPort(name);
        auto out = std::make_unique<RtMidiOut>(api, name);
        out->openVirtualPort(name);
        input = std::move(in);
        output = std::move(out);
    }
    catch (const RtMidiError& failure)
    {
        error = failure.getMessage();
    }
}

VirtualMidiDevice::~VirtualMidiDevice()
{
    stopReceiving();
}

void VirtualMidiDevice::stopReceiving()
{
    if (input != nullptr)
        input->closePort();
}

void VirtualMidiDevice::send(const std::uint8_t* bytes, int count)
{
    const std::lock_guard<std::mutex> guard(sendLock);
    if (output != nullptr)
        output->sendMessage(bytes, static_cast<std::size_t>(count));
}

bool VirtualMidiDevice::isJackServerRunning()
{
    midi::port::JackServer::silenceDiagnostics();
    auto* client = jack_client_open("solmira emulator probe", JackNoStartServer, nullptr);
    if (client == nullptr)
        return false;
    jack_client_close(client);
    return true;
}

void VirtualMidiDevice::received(double, std::vector<unsigned char>* message, void* device)
{
    auto& self = *static_cast<VirtualMidiDevice*>(device);
    if (message != nullptr && !message->empty())
        self.receive(message->data(), static_cast<int>(message->size()));
}
