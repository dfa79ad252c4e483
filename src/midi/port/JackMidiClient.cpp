#include "midi/port/JackMidiClient.h"

#include <jack/midiport.h>

#include <cstring>
#include <mutex>
#include <utility>

namespace solmira::midi
{
namespace
{
/** Each event in a ring is its size followed by its bytes. */
using EventSize = std::uint32_t;

/** Cycles after a connection until it surely carries MIDI: the cycle in progress may still use the
    old graph. */
constexpr std::uint64_t cyclesUntilConnected = 3;

/** Cycles after the last event was written out until every client of the graph has read it. */
constexpr std::uint64_t cyclesUntilRead = 2;

/** How long the idle delivery thread sleeps before it looks whether it should end; the destructor
    wakes it at once, so this only bounds a lost wake-up. */
constexpr int idleWakeMs = 1000;

void discardMessage(const char*)
{
}

juce::String portNameFor(const juce::String& shortName, int slot)
{
    return slot == 0 ? shortName : shortName + " " + juce::String(slot + 1);
}
} // namespace

void JackMidiClient::silenceDiagnostics()
{
    static std::once_flag silenced;
    std::call_once(silenced,
                   []
                   {
                       jack_set_error_function(discardMessage);
                       jack_set_info_function(discardMessage);
                   });
}

std::shared_ptr<JackMidiClient> JackMidiClient::open(const char* clientName)
{
    silenceDiagnostics();
    auto* jackClient = jack_client_open(clientName, JackNoStartServer, nullptr);
    if (jackClient == nullptr)
        return nullptr;
    std::shared_ptr<JackMidiClient> opened(new JackMidiClient(jackClient));
    if (jack_set_process_callback(jackClient, process, opened.get()) != 0 ||
        jack_set_port_registration_callback(jackClient, portRegistered, opened.get()) != 0)
        return nullptr;
    jack_on_info_shutdown(jackClient, serverWentAway, opened.get());
    opened->deliveryThread = std::thread(
        [client = opened.get()]
        {
            juce::Thread::setCurrentThreadName("JACK MIDI delivery");
            client->deliveryLoop();
        });
    return opened;
}

JackMidiClient::JackMidiClient(jack_client_t* jackClient)
    : client(jackClient)
    , ownPortPrefix(std::string(jack_get_client_name(jackClient)) + ":")
{
}

JackMidiClient::~JackMidiClient()
{
    delivering = false;
    bytesArrived.post();
    if (deliveryThread.joinable())
        deliveryThread.join();
    if (!connectionLost)
        jack_client_close(client);
}

juce::StringArray JackMidiClient::getPortNames(unsigned long direction)
{
    juce::StringArray names;
    if (connectionLost)
        return names;
    if (const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, direction))
    {
        for (auto** port = ports; *port != nullptr; ++port)
            names.add(juce::String::fromUTF8(*port));
        jack_free(ports);
    }
    return names;
}

juce::String JackMidiClient::getName() const
{
    return juce::String::fromUTF8(jack_get_client_name(client));
}

int JackMidiClient::openInput(const juce::String& shortName, const juce::String& source, MidiBytesReceiver& receiver)
{
    int slot = -1;
    {
        const std::lock_guard<std::mutex> guard(clientLock);
        slot = claimSlot(inputs, inputRingBytes, shortName, JackPortIsInput);
        if (slot < 0)
            return -1;
        {
            const std::lock_guard<std::mutex> delivery(deliveryLock);
            inputs[static_cast<std::size_t>(slot)].receiver = &receiver;
        }
        if (source.isEmpty())
            return slot;
        if (!connectPorts(source, jack_port_name(inputs[static_cast<std::size_t>(slot)].port)))
        {
            closeInputLocked(slot);
            return -1;
        }
    }
    return waitUntilConnected(slot);
}

int JackMidiClient::openOutput(const juce::String& shortName, const juce::String& destination)
{
    int slot = -1;
    {
        const std::lock_guard<std::mutex> guard(clientLock);
        slot = claimSlot(outputs, outputRingBytes, shortName, JackPortIsOutput);
        if (slot < 0 || destination.isEmpty())
            return slot;
        if (!connectPorts(jack_port_name(outputs[static_cast<std::size_t>(slot)].port), destination))
        {
            closeOutputLocked(slot);
            return -1;
        }
    }
    return waitUntilConnected(slot);
}

// The receiver of an input is set by the caller, after the ring: the delivery thread reads the
// ring only once it sees the receiver.
template <class Slot>
int JackMidiClient::claimSlot(std::array<Slot, maxPorts>& slots, std::size_t ringBytes, const juce::String& shortName,
                              unsigned long flags)
{
    int index = 0;
    while (index < maxPorts && slots[static_cast<std::size_t>(index)].used)
        ++index;
    if (index == maxPorts || connectionLost)
        return -1;
    auto* ring = createRing(ringBytes);
    auto* port = ring != nullptr ? registerPort(shortName, index, flags) : nullptr;
    if (port == nullptr)
    {
        freeRing(ring);
        return -1;
    }
    auto& slot = slots[static_cast<std::size_t>(index)];
    slot.ring = ring;
    slot.used = true;
    slot.port = port;
    return index;
}

int JackMidiClient::waitUntilConnected(int slot)
{
    waitForCycles(cyclesUntilConnected);
    return slot;
}

void JackMidiClient::closeInput(int slot)
{
    const std::lock_guard<std::mutex> guard(clientLock);
    closeInputLocked(slot);
}

void JackMidiClient::closeInputLocked(int slot)
{
    auto& input = inputs[static_cast<std::size_t>(slot)];
    auto* port = input.port.exchange(nullptr);
    waitUntilProcessLeft();
    {
        const std::lock_guard<std::mutex> delivery(deliveryLock);
        input.receiver = nullptr;
        freeRing(std::exchange(input.ring, nullptr));
    }
    releasePort(port);
    input.used = false;
}

void JackMidiClient::closeOutput(int slot)
{
    auto& output = outputs[static_cast<std::size_t>(slot)];
    if (!output.cancelled && !connectionLost)
    {
        output.senderWaiting = true;
        while (jack_ringbuffer_read_space(output.ring) > 0 && waitForSpace(output))
        {
        }
        output.senderWaiting = false;
        waitForCycles(cyclesUntilRead);
    }
    const std::lock_guard<std::mutex> guard(clientLock);
    closeOutputLocked(slot);
}

void JackMidiClient::closeOutputLocked(int slot)
{
    auto& output = outputs[static_cast<std::size_t>(slot)];
    auto* port = output.port.exchange(nullptr);
    waitUntilProcessLeft();
    releasePort(port);
    freeRing(std::exchange(output.ring, nullptr));
    output.cancelled = false;
    output.senderWaiting = false;
    output.used = false;
}

bool JackMidiClient::write(int slot, const std::uint8_t* bytes, int count)
{
    auto& output = outputs[static_cast<std::size_t>(slot)];
    const auto size = static_cast<EventSize>(count);
    for (;;)
    {
        if (output.cancelled || connectionLost)
            return false;
        output.senderWaiting = true;
        if (jack_ringbuffer_write_space(output.ring) >= sizeof size + size)
            break;
        if (!waitForSpace(output))
            return false;
    }
    output.senderWaiting = false;
    jack_ringbuffer_write(output.ring, reinterpret_cast<const char*>(&size), sizeof size);
    jack_ringbuffer_write(output.ring, reinterpret_cast<const char*>(bytes), size);
    return true;
}

// The process callback posts once per cycle in which it took bytes from a ring whose sender waits;
// a cycle without progress for stalledCycleMs means the server stopped.
bool JackMidiClient::waitForSpace(OutputSlot& output)
{
    if (output.spaceFreed.waitFor(stalledCycleMs))
        return !connectionLost;
    output.senderWaiting = false;
    return false;
}

void JackMidiClient::cancel(int slot)
{
    auto& output = outputs[static_cast<std::size_t>(slot)];
    output.cancelled = true;
    output.spaceFreed.post();
}

// Locked in memory where the system allows it, so that the process callback never waits for a page
// to come back from swap.
jack_ringbuffer_t* JackMidiClient::createRing(std::size_t bytes)
{
    auto* ring = jack_ringbuffer_create(bytes);
    if (ring != nullptr)
        jack_ringbuffer_mlock(ring);
    return ring;
}

void JackMidiClient::freeRing(jack_ringbuffer_t* ring)
{
    if (ring != nullptr)
        jack_ringbuffer_free(ring);
}

jack_port_t* JackMidiClient::registerPort(const juce::String& shortName, int slot, unsigned long flags)
{
    auto* port = jack_port_register(client, portNameFor(shortName, slot).toRawUTF8(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
    if (port == nullptr)
        return nullptr;
    if (registeredPorts == 0 && jack_activate(client) != 0)
    {
        jack_port_unregister(client, port);
        return nullptr;
    }
    ++registeredPorts;
    return port;
}

bool JackMidiClient::connectPorts(const juce::String& source, const juce::String& destination)
{
    return jack_connect(client, source.toRawUTF8(), destination.toRawUTF8()) == 0;
}

void JackMidiClient::releasePort(jack_port_t* port)
{
    --registeredPorts;
    if (connectionLost)
        return;
    jack_port_unregister(client, port);
    if (registeredPorts == 0)
        jack_deactivate(client);
}

bool JackMidiClient::waitForCycles(std::uint64_t count)
{
    const auto target = cyclesEnded.load() + count;
    cycleWaiters.fetch_add(1);
    bool passed = true;
    while (passed && cyclesEnded.load() < target)
        passed = !connectionLost && cycleEnded.waitFor(stalledCycleMs);
    cycleWaiters.fetch_sub(1);
    return passed && !connectionLost;
}

// A callback that started before a port left its slot may still use it; one that starts later
// does not see it.
void JackMidiClient::waitUntilProcessLeft()
{
    if (inProcess)
        waitForCycles(1);
}

void JackMidiClient::deliveryLoop()
{
    std::vector<std::uint8_t> buffer;
    while (delivering)
    {
        bytesArrived.waitFor(idleWakeMs);
        const std::lock_guard<std::mutex> guard(deliveryLock);
        for (auto& input : inputs)
            deliver(input, buffer);
    }
}

void JackMidiClient::deliver(InputSlot& input, std::vector<std::uint8_t>& buffer)
{
    EventSize size = 0;
    while (input.receiver != nullptr && jack_ringbuffer_read_space(input.ring) >= sizeof size)
    {
        jack_ringbuffer_peek(input.ring, reinterpret_cast<char*>(&size), sizeof size);
        if (jack_ringbuffer_read_space(input.ring) < sizeof size + size)
            return; // the rest of the event comes with the callback's next post
        buffer.resize(size);
        jack_ringbuffer_read_advance(input.ring, sizeof size);
        jack_ringbuffer_read(input.ring, reinterpret_cast<char*>(buffer.data()), size);
        input.receiver->midiBytesReceived(buffer.data(), static_cast<int>(size));
    }
}

// JACK's real-time thread: nothing here blocks, locks or allocates.
int JackMidiClient::process(jack_nframes_t frames, void* self)
{
    auto& owner = *static_cast<JackMidiClient*>(self);
    owner.inProcess = true;
    bool received = false;
    for (auto& input : owner.inputs)
        if (auto* port = input.port.load())
            received = takeEvents(input, jack_port_get_buffer(port, frames)) || received;
    for (auto& output : owner.outputs)
        if (auto* port = output.port.load())
            writeEvents(output, jack_port_get_buffer(port, frames));
    if (received)
        owner.bytesArrived.post();
    owner.cyclesEnded.fetch_add(1);
    owner.inProcess = false;
    for (auto waiters = owner.cycleWaiters.load(); waiters > 0; --waiters)
        owner.cycleEnded.post();
    return 0;
}

// An event that does not fit is lost; the ring holds far more than the delivery thread ever lags.
bool JackMidiClient::takeEvents(InputSlot& input, void* buffer)
{
    bool taken = false;
    const auto count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t index = 0; index < count; ++index)
    {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, index) != 0 || event.size == 0)
            continue;
        const auto size = static_cast<EventSize>(event.size);
        if (jack_ringbuffer_write_space(input.ring) < sizeof size + size)
            continue;
        jack_ringbuffer_write(input.ring, reinterpret_cast<const char*>(&size), sizeof size);
        jack_ringbuffer_write(input.ring, reinterpret_cast<const char*>(event.buffer), size);
        taken = true;
    }
    return taken;
}

// Every event leaves at the cycle's first frame, in the order it was handed over; what does not fit
// into this cycle's buffer waits for the next.
void JackMidiClient::writeEvents(OutputSlot& output, void* buffer)
{
    jack_midi_clear_buffer(buffer);
    bool taken = false;
    EventSize size = 0;
    while (jack_ringbuffer_read_space(output.ring) >= sizeof size)
    {
        jack_ringbuffer_peek(output.ring, reinterpret_cast<char*>(&size), sizeof size);
        if (jack_ringbuffer_read_space(output.ring) < sizeof size + size || jack_midi_max_event_size(buffer) < size)
            break;
        auto* event = jack_midi_event_reserve(buffer, 0, size);
        if (event == nullptr)
            break;
        jack_ringbuffer_read_advance(output.ring, sizeof size);
        jack_ringbuffer_read(output.ring, reinterpret_cast<char*>(event), size);
        taken = true;
    }
    if (taken && output.senderWaiting)
        output.spaceFreed.post();
}

void JackMidiClient::serverWentAway(jack_status_t, const char*, void* self)
{
    auto& owner = *static_cast<JackMidiClient*>(self);
    owner.connectionLost = true;
    owner.bytesArrived.post();
    for (auto waiters = owner.cycleWaiters.load(); waiters >= 0; --waiters)
        owner.cycleEnded.post();
    for (auto& output : owner.outputs)
        output.spaceFreed.post();
}

// JACK's notification thread. A port of this client that is already gone no longer counts as
// mine, but it still has its name.
void JackMidiClient::portRegistered(jack_port_id_t id, int, void* self)
{
    auto& owner = *static_cast<JackMidiClient*>(self);
    auto* port = jack_port_by_id(owner.client, id);
    const auto* name = port != nullptr ? jack_port_name(port) : nullptr;
    if (name == nullptr || std::strncmp(name, owner.ownPortPrefix.c_str(), owner.ownPortPrefix.size()) != 0)
        ++owner.graphChanges;
}
} // namespace solmira::midi
