/*
 * Answers port-name queries through one shared query client, held under lock and reopened after
 * its server goes away, and mutes libjack's diagnostics once per process.
 */
#include "midi/port/JackServer.h"

namespace solmira::midi
{
namespace
{
void discardMessage(const char*)
{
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

juce::StringArray JackServer::getMidiPortNames(unsigned long direction)
{
    const std::lock_guard<std::mutex> guard(lock);
    const auto queryClient = connect();
    if (queryClient == nullptr)
        return {};

    juce::StringArray names;
    // jack_get_ports returns NULL when no port matches; otherwise it returns a NULL-terminated
    // array that must be released with jack_free.
    if (const char** ports = jack_get_ports(queryClient->get(), nullptr, JACK_DEFAULT_MIDI_TYPE, direction))
    {
        for (auto** port = ports; *port != nullptr; ++port)
            names.add(juce::String::fromUTF8(*port));
        jack_free(ports);
    }
    return names;
}

std::shared_ptr<JackQueryClient> JackServer::getQueryClient()
{
    const std::lock_guard<std::mutex> guard(lock);
    return connect();
}

std::shared_ptr<JackQueryClient> JackServer::connect()
{
    // A client whose server went away answers nothing, so a new one is opened; with no server
    // running this stays nullptr, and the next call tries again.
    if (client == nullptr || client->isConnectionLost())
        client = JackQueryClient::open();
    return client;
}

void JackServer::silenceDiagnostics()
{
    static std::once_flag silenced;
    // std::call_once runs the setup exactly once, even when several threads call this at the same
    // moment.
    std::call_once(silenced,
                   []
                   {
                       jack_set_error_function(discardMessage);
                       jack_set_info_function(discardMessage);
                   });
}
} // namespace solmira::midi
