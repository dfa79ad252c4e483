#pragma once

#include "support/JackMidiTestClient.h"

namespace solmira::test
{
/** A JACK client "solmira test instrument" that plays the instrument in a device search: every
    search request F0 42 50 00 ii F7 on its port "in" is answered, in the same cycle, on its port
    "out" with the instrument's 15-byte reply carrying ii and the family code 0x014B. */
class JackSearchResponder
{
public:
    static constexpr const char* inputName = "solmira test instrument:in";
    static constexpr const char* outputName = "solmira test instrument:out";

    /** Connects to the default server; isRunning() tells whether that worked. */
    JackSearchResponder();

    bool isRunning() const noexcept { return client.isRunning(); }

    JackSearchResponder(const JackSearchResponder&) = delete;
    JackSearchResponder& operator=(const JackSearchResponder&) = delete;

private:
    static void answer(const jack_midi_event_t& event, void* out);

    JackMidiTestClient client;
};
} // namespace solmira::test
