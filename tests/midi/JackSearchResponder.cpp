#include "JackSearchResponder.h"

#include <jack/midiport.h>

#include <cstring>

namespace solmira_test
{
namespace
{
constexpr jack_midi_data_t searchRequestStart[] = {0xF0, 0x42, 0x50, 0x00};
constexpr std::size_t searchRequestSize = 6;
constexpr std::size_t echoOffset = 4;
} // namespace

JackSearchResponder::JackSearchResponder()
{
    client = jack_client_open("solmira test instrument",
                              static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), nullptr);
    if (client == nullptr)
        return;
    input = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    output = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (input == nullptr || output == nullptr || jack_set_process_callback(client, process, this) != 0 ||
        jack_activate(client) != 0)
    {
        jack_client_close(client);
        client = nullptr;
    }
}

JackSearchResponder::~JackSearchResponder()
{
    if (client != nullptr)
        jack_client_close(client);
}

int JackSearchResponder::process(jack_nframes_t frames, void* responder)
{
    auto& self = *static_cast<JackSearchResponder*>(responder);
    auto* in = jack_port_get_buffer(self.input, frames);
    auto* out = jack_port_get_buffer(self.output, frames);
    jack_midi_clear_buffer(out);
    const auto count = jack_midi_get_event_count(in);
    for (jack_nframes_t index = 0; index < count; ++index)
    {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, index) != 0 || event.size != searchRequestSize ||
            std::memcmp(event.buffer, searchRequestStart, sizeof(searchRequestStart)) != 0)
            continue;
        const jack_midi_data_t reply[] = {0xF0, 0x42, 0x50, 0x01, 0x00, event.buffer[echoOffset],
                                          0x4B, 0x01, 0x00, 0x00, 0x01, 0x00,
                                          0x00, 0x00, 0xF7};
        jack_midi_event_write(out, event.time, reply, sizeof(reply));
    }
    return 0;
}
} // namespace solmira_test
