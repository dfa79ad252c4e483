#pragma once

#include <juce_core/juce_core.h>

namespace midi::port
{
/** What the program asks the JACK server directly: the MIDI ports, without starting a server.

    The server is the one JACK clients reach by default (JACK_DEFAULT_SERVER names another).
    JACK's own diagnostics are silenced, so that a machine without a server stays quiet.
*/
class JackServer
{
public:
    /** The MIDI ports that produce MIDI (to open as inputs); empty when no server runs. */
    static juce::StringArray getSourcePortNames();

    /** The MIDI ports that take MIDI (to open as outputs); empty when no server runs. */
    static juce::StringArray getDestinationPortNames();

    /** Silences JACK's messages on standard error for the rest of the process; idempotent. */
    static void silenceDiagnostics();
};
} // namespace midi::port
