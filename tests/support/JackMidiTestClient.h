#pragma once

#include <jack/jack.h>
#include <jack/midiport.h>

#include <functional>

namespace solmira::test
{
/** A JACK client of a test with one MIDI port "in" and one "out": every event on "in" goes to
    the handler on JACK's process thread, with the cleared "out" buffer of the same cycle. */
class JackMidiTestClient
{
public:
    using EventHandler = std::function<void(const jack_midi_event_t& event, void* outBuffer)>;

    /** Connects to the default server under the exact name; isRunning() tells whether that worked. */
    JackMidiTestClient(const char* clientName, EventHandler handler);
    ~JackMidiTestClient();

    bool isRunning() const noexcept { return client != nullptr; }

    JackMidiTestClient(const JackMidiTestClient&) = delete;
    JackMidiTestClient& operator=(const JackMidiTestClient&) = delete;

private:
    static int process(jack_nframes_t frames, void* self);

    EventHandler handler;
    jack_client_t* client = nullptr;
    jack_port_t* input = nullptr;
    jack_port_t* output = nullptr;
};
} // namespace solmira::test
