#pragma once

#include "midi/port/MidiBytesReceiver.h"
#include "midi/port/RealtimeSignal.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>
#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace solmira::midi
{
/** The one JACK client of the process: it lists the server's MIDI ports and holds every MIDI port
    the process registers. libjack crashes now and then when one client of a process closes while
    another unregisters a port; with a single client, registering, unregistering, connecting and
    closing are simply done one after the other under one lock.

    JACK's process callback neither blocks, locks nor allocates: each output hands its bytes over
    through a ring that the callback writes out as events; each input's events go through a ring to
    the client's delivery thread, which hands them to the input's receiver. The client is activated
    only while it holds a port, so that an idle program is not woken on every cycle.

    When the server shuts down or drops the client, every wait returns false and the client answers
    nothing more; such a client is never closed (libjack crashes closing it). Otherwise the client
    is closed by its destructor, which runs when the last user releases it (ports hold it).
    Every member is safe on any thread but the process thread. */
class JackMidiClient
{
public:
    /** Ports the client holds at most in each direction: a device search opens every port of the
        server at once. */
    static constexpr int maxPorts = 32;
    /** Bytes an input buffers for the delivery thread: many cycles of a full port buffer. */
    static constexpr std::size_t inputRingBytes = std::size_t{1} << 18;
    /** Bytes an output buffers before its process callback writes them out: two cycles' worth. */
    static constexpr std::size_t outputRingBytes = std::size_t{1} << 16;
    /** A server that processes no cycle for this long is taken as stopped. */
    static constexpr int stalledCycleMs = 2000;

    /** Connects to the default server (JACK_DEFAULT_SERVER names another) under clientName, which
        JACK may extend with "-01" and so on; nullptr when no server runs. Never starts a server. */
    static std::shared_ptr<JackMidiClient> open(const char* clientName);

    /** Silences JACK's messages on standard error for the rest of the process, so that a machine
        without a server stays quiet; idempotent. */
    static void silenceDiagnostics();

    /** Stops the delivery thread and closes the client, unless its server has gone. */
    ~JackMidiClient();

    /** The names of the server's MIDI ports with the flag direction (JackPortIsOutput for the
        ports that produce MIDI, JackPortIsInput for those that take it), own ports included, in
        the server's order. Empty once the connection is lost. */
    juce::StringArray getPortNames(unsigned long direction);

    /** The client's name as the server knows it ("-01" and so on included). */
    juce::String getName() const;

    /** True once the server has shut down or dropped the client. */
    bool isConnectionLost() const noexcept { return connectionLost; }

    /** Counts the ports of other clients that appeared on or left the server while this client
        held a port (only an active client hears of them). Read it before and after to tell
        whether the graph changed under ports held meanwhile. */
    std::uint64_t getGraphChanges() const noexcept { return graphChanges; }

    /** Registers the input port shortName (a suffix " 2" and so on when the name is taken), and
        connects the source port to it unless source is empty; then waits until the connection
        carries MIDI. Returns the slot, or -1 when no slot is free or JACK refused. The receiver
        gets every event's bytes on the delivery thread until closeInput(slot) returns. */
    int openInput(const juce::String& shortName, const juce::String& source, MidiBytesReceiver& receiver);

    /** Registers the output port shortName and connects it to destination unless that is empty,
        waiting as openInput does. Returns the slot, or -1. */
    int openOutput(const juce::String& shortName, const juce::String& destination);

    /** Unregisters the input of slot; once it returns, its receiver is not called again. */
    void closeInput(int slot);

    /** Lets the bytes already handed over leave (a bounded wait), then unregisters the output. */
    void closeOutput(int slot);

    /** Hands count bytes to output slot as one event, waiting while its ring is full. False when
        the output was cancelled, the connection lost, or the server processes no cycle. count must
        be small enough for an empty port buffer. One sender per slot at a time. */
    bool write(int slot, const std::uint8_t* bytes, int count);

    /** Makes a write to slot in progress, and every later one, fail. Returns at once. */
    void cancel(int slot);

    JackMidiClient(const JackMidiClient&) = delete;
    JackMidiClient& operator=(const JackMidiClient&) = delete;

private:
    struct InputSlot
    {
        std::atomic<jack_port_t*> port{nullptr};
        jack_ringbuffer_t* ring = nullptr;     // while the slot is used; the delivery thread reads it
        MidiBytesReceiver* receiver = nullptr; // guarded by deliveryLock
        bool used = false;                     // guarded by clientLock
    };

    struct OutputSlot
    {
        std::atomic<jack_port_t*> port{nullptr};
        jack_ringbuffer_t* ring = nullptr; // while the slot is used
        RealtimeSignal spaceFreed;
        std::atomic<bool> senderWaiting{false};
        std::atomic<bool> cancelled{false};
        bool used = false; // guarded by clientLock
    };

    explicit JackMidiClient(jack_client_t* client);
    /** Takes a free slot, with a ring of ringBytes and a registered port; -1 when none is free or
        JACK refused. Caller holds clientLock. */
    template <class Slot>
    int claimSlot(std::array<Slot, maxPorts>& slots, std::size_t ringBytes, const juce::String& shortName,
                  unsigned long flags);
    /** Waits until a connection just made carries MIDI; returns slot. */
    int waitUntilConnected(int slot);
    static jack_ringbuffer_t* createRing(std::size_t bytes);
    static void freeRing(jack_ringbuffer_t* ring);
    jack_port_t* registerPort(const juce::String& shortName, int slot, unsigned long flags);
    bool connectPorts(const juce::String& source, const juce::String& destination);
    void releasePort(jack_port_t* port);
    void closeInputLocked(int slot);
    void closeOutputLocked(int slot);
    bool waitForSpace(OutputSlot& output);
    bool waitForCycles(std::uint64_t count);
    void waitUntilProcessLeft();
    void deliveryLoop();
    void deliver(InputSlot& slot, std::vector<std::uint8_t>& buffer);

    static int process(jack_nframes_t frames, void* self);
    static bool takeEvents(InputSlot& slot, void* buffer);
    static void writeEvents(OutputSlot& slot, void* buffer);
    static void serverWentAway(jack_status_t, const char*, void* self);
    static void portRegistered(jack_port_id_t id, int, void* self);

    jack_client_t* const client;
    /** "<client name>:", which every port of this client's starts with. */
    const std::string ownPortPrefix;
    std::mutex clientLock;
    int registeredPorts = 0; // guarded by clientLock
    std::array<InputSlot, maxPorts> inputs;
    std::array<OutputSlot, maxPorts> outputs;

    std::atomic<bool> connectionLost{false};
    std::atomic<std::uint64_t> graphChanges{0};

    std::atomic<bool> inProcess{false};
    std::atomic<std::uint64_t> cyclesEnded{0};
    std::atomic<int> cycleWaiters{0};
    RealtimeSignal cycleEnded;

    std::mutex deliveryLock;
    RealtimeSignal bytesArrived;
    std::atomic<bool> delivering{true};
    std::thread deliveryThread;
};
} // namespace solmira::midi
