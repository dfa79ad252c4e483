#pragma once

#include "midi/port/JackQueryClient.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <mutex>

namespace solmira::midi
{
/** What the program asks the JACK server directly: its MIDI ports. Never starts a server.

    The server is the one JACK clients reach by default (JACK_DEFAULT_SERVER names another). One
    client, without ports, stays connected for the queries while the server runs; when the server
    goes away the next query connects again. JACK's own diagnostics are silenced, so that a
    machine without a server stays quiet. Safe on any thread.
*/
class JackServer
{
public:
    JackServer() = default;

    /** The MIDI ports that produce MIDI (to open as inputs); empty when no server runs. */
    juce::StringArray getSourcePortNames();

    /** The MIDI ports that take MIDI (to open as outputs); empty when no server runs. */
    juce::StringArray getDestinationPortNames();

    /** The query client, connected when a server runs: ports use it to read the server's frame
        clock. nullptr when no server runs. */
    std::shared_ptr<JackQueryClient> getQueryClient();

    /** Silences JACK's messages on standard error for the rest of the process; idempotent. */
    static void silenceDiagnostics();

private:
    juce::StringArray getMidiPortNames(unsigned long direction);
    /** The query client, replaced by a new one when its server went away; caller holds lock. */
    std::shared_ptr<JackQueryClient> connect();

    std::mutex lock;
    std::shared_ptr<JackQueryClient> client;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(JackServer)
};
} // namespace solmira::midi
