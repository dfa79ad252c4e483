#include "JackVirtualMidiDevice.h"

#include "midi/port/JackServer.h"

#include <jack/midiport.h>

#include <algorithm>

namespace
{
/** How long closing waits for queued messages (a last note-off) to leave. */
constexpr int closingWaitMs = 200;
} // namespace

JackVirtualMidiDevice::JackVirtualMidiDevice(const juce::String& clientName, ReceiveFunction receiveFunction)
    : receive(std::move(receiveFunction))
{
    jack_status_t status{};
    client = jack_client_open(clientName.toRawUTF8(), JackNoStartServer, &status);
    if (client == nullptr)
    {
        error = "no JACK server answers (status " + juce::String(static_cast<int>(status)) + ")";
        return;
    }
    input = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    output = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (input == nullptr || output == nullptr || jack_set_process_callback(client, process, this) != 0 ||
        jack_activate(client) != 0)
    {
        error = "the JACK server refused the ports";
        jack_client_close(client);
        client = nullptr;
    }
}

JackVirtualMidiDevice::~JackVirtualMidiDevice()
{
    stopReceiving();
    if (client == nullptr)
        return;
    waitUntilSent(closingWaitMs);
    jack_deactivate(client);
    jack_client_close(client);
}

void JackVirtualMidiDevice::startReceiving()
{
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
    if (count <= 0)
        return;
    const std::lock_guard<std::mutex> guard(queueLock);
    queue.emplace_back(bytes, bytes + count);
}

bool JackVirtualMidiDevice::isServerRunning()
{
    solmira::midi::JackServer::silenceDiagnostics();
    auto* probe = jack_client_open("solmira emulator probe", JackNoStartServer, nullptr);
    if (probe == nullptr)
        return false;
    jack_client_close(probe);
    return true;
}

int JackVirtualMidiDevice::process(jack_nframes_t frames, void* self)
{
    auto& device = *static_cast<JackVirtualMidiDevice*>(self);
    device.receiveEvents(jack_port_get_buffer(device.input, frames));
    device.writeQueued(jack_port_get_buffer(device.output, frames));
    return 0;
}

void JackVirtualMidiDevice::receiveEvents(void* inBuffer)
{
    const std::lock_guard<std::mutex> guard(receiveLock);
    if (!receiving)
        return;
    const auto count = jack_midi_get_event_count(inBuffer);
    for (jack_nframes_t index = 0; index < count; ++index)
    {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, inBuffer, index) == 0 && event.size > 0)
            receive(event.buffer, static_cast<int>(event.size));
    }
}

void JackVirtualMidiDevice::writeQueued(void* outBuffer)
{
    jack_midi_clear_buffer(outBuffer);
    const auto capacity = jack_midi_max_event_size(outBuffer);
    const std::lock_guard<std::mutex> guard(queueLock);
    while (!queue.empty())
    {
        const auto& message = queue.front();
        const auto left = message.size() - writtenOfFront;
        const auto room = jack_midi_max_event_size(outBuffer);
        // A message that fits an empty buffer leaves whole, in the next cycle if this one is too
        // full; a longer one leaves in pieces as large as the buffer takes.
        const auto waitForNextCycle = left > room && left <= capacity && writtenOfFront == 0;
        const auto piece = std::min(left, room);
        if (waitForNextCycle || piece == 0 ||
            jack_midi_event_write(outBuffer, 0, message.data() + writtenOfFront, piece) != 0)
            break;
        writtenOfFront += piece;
        if (writtenOfFront == message.size())
        {
            queue.pop_front();
            writtenOfFront = 0;
        }
    }
    if (queue.empty())
        drained.notify_all();
}

bool JackVirtualMidiDevice::waitUntilSent(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(queueLock);
    return drained.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return queue.empty(); });
}
