#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace solmira::test
{
/** A JACK server of the test's own: `jackd -n <unique name> --no-realtime -S -d dummy -r 48000 -p 64`,
    with JACK_DEFAULT_SERVER naming it for this process and its children. The destructor stops
    the server, whatever happened in between, and restores the variable. A test that starts one has
    "Jack" in its name: that gives it the CTest label jack (one such test at a time, a second run
    after a failure).

    Synchronous mode (-S) makes a late client delay the cycle: in the default asynchronous mode a
    server without real-time scheduling, on a busy machine, skips clients and so drops or repeats
    whole cycles of MIDI, which no client can make up for. */
class JackTestServer
{
public:
    /** Whether jackd is on the PATH. */
    static bool isInstalled();

    /** Starts the server and waits, a bounded time, until it accepts clients. */
    JackTestServer();
    ~JackTestServer();

    /** True once the server accepted a client. */
    bool isRunning() const noexcept { return running; }
    const std::string& getName() const noexcept { return name; }

    JackTestServer(const JackTestServer&) = delete;
    JackTestServer& operator=(const JackTestServer&) = delete;

private:
    /** Starts jackd under this server's name; the child's id, or -1. */
    pid_t launch() const;
    bool waitUntilAcceptingClients() const;
    void stop();

    const std::string name;
    std::optional<std::string> previousServer;
    pid_t pid = -1;
    bool running = false;
};
} // namespace solmira::test
