#pragma once

#include <jack/jack.h>

#include <atomic>

namespace solmira_test
{
/** A JACK client "solmira test thru" that copies every MIDI event from its port "in" to its port
    "out" in the same cycle, as a cable from an output back to an input would. */
class JackMidiThru
{
public:
    static constexpr const char* inputName = "solmira test thru:in";
    static constexpr const char* outputName = "solmira test thru:out";

    /** Connects to the default server; isRunning() tells whether that worked. */
    JackMidiThru();
    ~JackMidiThru();

    bool isRunning() const noexcept { return client != nullptr; }

    /** Events that did not fit into the output buffer of their cycle. */
    int getLostEvents() const noexcept { return lostEvents.load(); }

    JackMidiThru(const JackMidiThru&) = delete;
    JackMidiThru& operator=(const JackMidiThru&) = delete;

private:
    static int process(jack_nframes_t frames, void* thru);

    jack_client_t* client = nullptr;
    jack_port_t* input = nullptr;
    jack_port_t* output = nullptr;
    std::atomic<int> lostEvents{0};
};
} // namespace solmira_test
