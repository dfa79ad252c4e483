#include "midi/port/JackServer.h"

#include "midi/port/RtMidiClient.h"

namespace midi::port
{
namespace
{
void discardMessage(const char*)
{
}
} // namespace

JackServer::~JackServer()
{
    // Closing a client whose server has gone crashes inside libjack; such a client holds nothing
    // worth giving back.
    if (client != nullptr && !connectionLost)
        jack_client_close(client);
}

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
    if (!connect())
        return {};

    juce::StringArray names;
    if (const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, direction))
    {
        for (auto** port = ports; *port != nullptr; ++port)
            names.add(juce::String::fromUTF8(*port));
        jack_free(ports);
    }
    return names;
}

bool JackServer::connect()
{
    if (client != nullptr && connectionLost.exchange(false))
    {
        jack_client_close(client);
        client = nullptr;
    }
    if (client != nullptr)
        return true;

    silenceDiagnostics();
    client = jack_client_open(RtMidiClient::clientName, JackNoStartServer, nullptr);
    if (client == nullptr)
        return false;
    jack_on_shutdown(client, serverWentAway, this);
    return true;
}

void JackServer::serverWentAway(void* server)
{
    static_cast<JackServer*>(server)->connectionLost = true;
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
