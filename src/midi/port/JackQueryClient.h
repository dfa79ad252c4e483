#pragma once

#include <jack/jack.h>

#include <atomic>
#include <memory>

namespace solmira::midi
{
/** A JACK client without ports that is never activated: it asks the server for its ports and
    reads the server's frame clock, and nothing wakes it per cycle. Shared by whoever needs to
    ask, so that opening a port costs no client of its own. Safe on any thread. */
class JackQueryClient
{
public:
    /** Connects to the default server (JACK_DEFAULT_SERVER names another); nullptr when none runs.
        Never starts a server. */
    static std::shared_ptr<JackQueryClient> open();

    /** Closes the client, unless its server has gone. */
    ~JackQueryClient();

    jack_client_t* get() const noexcept { return client; }

    /** True once the server has shut down or dropped this client; it then answers nothing. */
    bool isConnectionLost() const noexcept { return connectionLost; }

    JackQueryClient(const JackQueryClient&) = delete;
    JackQueryClient& operator=(const JackQueryClient&) = delete;

private:
    explicit JackQueryClient(jack_client_t* client);
    static void serverWentAway(void* queryClient);

    jack_client_t* const client;
    std::atomic<bool> connectionLost{false};
};
} // namespace solmira::midi
