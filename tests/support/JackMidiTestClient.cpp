/*
 * Opens a JACK client with one MIDI input and one output, and on each process cycle hands every
 * readable input event, together with the cleared output buffer, to the handler. A null client
 * marks any failure to set it up.
 */
#include "JackMidiTestClient.h"

namespace solmira::test
{
JackMidiTestClient::JackMidiTestClient(const char* clientName, EventHandler eventHandler)
    : handler(std::move(eventHandler))
{
    // JackNoStartServer fails rather than starting a server; JackUseExactName fails rather than
    // taking a changed name.
    client = jack_client_open(clientName, static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), nullptr);
    if (client == nullptr)
        return;
    input = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    output = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    // Any failed step closes the client and leaves it null, so isRunning() is false and the
    // destructor does nothing.
    if (input == nullptr || output == nullptr || jack_set_process_callback(client, process, this) != 0 ||
        jack_activate(client) != 0)
    {
        jack_client_close(client);
        client = nullptr;
    }
}

JackMidiTestClient::~JackMidiTestClient()
{
    if (client != nullptr)
        jack_client_close(client);
}

int JackMidiTestClient::process(jack_nframes_t frames, void* self)
{
    auto& owner = *static_cast<JackMidiTestClient*>(self);
    auto* in = jack_port_get_buffer(owner.input, frames);
    auto* out = jack_port_get_buffer(owner.output, frames);
    // Cleared each cycle, even without events, so no earlier cycle's output is sent again.
    jack_midi_clear_buffer(out);
    const auto count = jack_midi_get_event_count(in);
    for (jack_nframes_t index = 0; index < count; ++index)
    {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, index) == 0)
            owner.handler(event, out);
    }
    return 0;
}
} // namespace solmira::test
