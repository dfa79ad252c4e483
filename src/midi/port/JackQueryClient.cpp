#include "midi/port/JackQueryClient.h"

#include "midi/port/JackServer.h"
#include "midi/port/RtMidiClient.h"

namespace solmira::midi
{
std::shared_ptr<JackQueryClient> JackQueryClient::open()
{
    JackServer::silenceDiagnostics();
    auto* client = jack_client_open(RtMidiClient::clientName, JackNoStartServer, nullptr);
    if (client == nullptr)
        return nullptr;
    std::shared_ptr<JackQueryClient> queryClient(new JackQueryClient(client));
    jack_on_shutdown(client, serverWentAway, queryClient.get());
    return queryClient;
}

JackQueryClient::JackQueryClient(jack_client_t* jackClient)
    : client(jackClient)
{
}

JackQueryClient::~JackQueryClient()
{
    // Closing a client whose server has gone crashes inside libjack; such a client holds nothing
    // worth giving back.
    if (!connectionLost)
        jack_client_close(client);
}

void JackQueryClient::serverWentAway(void* queryClient)
{
    static_cast<JackQueryClient*>(queryClient)->connectionLost = true;
}
} // namespace solmira::midi
