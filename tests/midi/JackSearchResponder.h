#pragma once

#include <jack/jack.h>

namespace solmira_test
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
    ~JackSearchResponder();

    bool isRunning() const noexcept { return client != nullptr; }

    JackSearchResponder(const JackSearchResponder&) = delete;
    JackSearchResponder& operator=(const JackSearchResponder&) = delete;

private:
    static int process(jack_nframes_t frames, void* responder);

    jack_client_t* client = nullptr;
    jack_port_t* input = nullptr;
    jack_port_t* output = nullptr;
};
} // namespace solmira_test
