/*
 * Runs a JACK client that copies each MIDI event of its input port to its output port within the
 * same process cycle, counting the events that do not fit.
 */
#include "JackMidiThru.h"

#include <jack/midiport.h>

namespace solmira_test
{
JackMidiThru::JackMidiThru()
{
    // JackNoStartServer keeps the client from launching a server. JackUseExactName makes opening
    // fail rather than rename the client, so the port names in the header stay valid.
    client = jack_client_open("solmira test thru", static_cast<jack_options_t>(JackNoStartServer | JackUseExactName),
                              nullptr);
    if (client == nullptr)
        return;
    input = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    output = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (input == nullptr || output == nullptr || jack_set_process_callback(client, process, this) != 0 ||
        jack_activate(client) != 0)
    {
        // Any failed step closes the client and nulls it, so isRunning() reports false.
        jack_client_close(client);
        client = nullptr;
    }
}

JackMidiThru::~JackMidiThru()
{
    if (client != nullptr)
        jack_client_close(client);
}

int JackMidiThru::process(jack_nframes_t frames, void* thru)
{
    auto& self = *static_cast<JackMidiThru*>(thru);
    auto* in = jack_port_get_buffer(self.input, frames);
    auto* out = jack_port_get_buffer(self.output, frames);
    // Output MIDI buffers must be cleared each cycle before events are written.
    jack_midi_clear_buffer(out);
    const auto count = jack_midi_get_event_count(in);
    for (jack_nframes_t index = 0; index < count; ++index)
    {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, index) == 0 &&
            jack_midi_event_write(out, event.time, event.buffer, event.size) != 0)
            self.lostEvents.fetch_add(1);
    }
    // Returning 0 keeps the client in the process graph.
    return 0;
}
} // namespace solmira_test
