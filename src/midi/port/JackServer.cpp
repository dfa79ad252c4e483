#include "midi/port/JackServer.h"

#include "midi/port/RtMidiClient.h"

#include <jack/jack.h>

#include <mutex>

namespace midi::port
{
namespace
{
void discardMessage(const char*)
{
}

juce::StringArray getMidiPortNames(unsigned long direction)
{
    JackServer::silenceDiagnostics();
    jack_status_t status{};
    auto* client = jack_client_open(RtMidiClient::clientName, JackNoStartServer, &status);
    if (client == nullptr)
        return {};

    juce::StringArray names;
    if (const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, direction))
    {
        for (auto** port = ports; *port != nullptr; ++port)
            names.add(juce::String::fromUTF8(*port));
        jack_free(ports);
    }
    jack_client_close(client);
    return names;
}
} // namespace

juce::StringArray JackServer::getSourcePortNames()
{
    return getMidiPortNames(JackPortIsOutput);
}

juce::StringArray JackServer::getDestinationPortNames()
{
    return getMidiPortNames(JackPortIsInput);
}

void JackServer::silenceDiagnostics()
{
    static std::once_flag silenced;
    std::call_once(silenced,
                   []
                   {
                       jack_set_error_function(discardMessage);
                       jack_set_info_function(discardMessage);
                   });
}
} // namespace midi::port
