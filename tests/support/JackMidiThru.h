#pragma once

#include "JackMidiTestClient.h"

#include <atomic>

namespace solmira::test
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

    bool isRunning() const noexcept { return client.isRunning(); }

    /** Events that did not fit into the output buffer of their cycle. */
    int getLostEvents() const noexcept { return lostEvents.load(); }

    JackMidiThru(const JackMidiThru&) = delete;
    JackMidiThru& operator=(const JackMidiThru&) = delete;

private:
    std::atomic<int> lostEvents{0};
    JackMidiTestClient client; // last: closed first, before what its handler touches
};
} // namespace solmira::test
