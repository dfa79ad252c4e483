#pragma once

#include "midi/port/JackQueryClient.h"
#include "midi/port/OutputPacer.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace solmira::midi
{
/** Paces output through RtMidi's JACK output, which holds messages in a 16 KiB ring buffer until
    its next process cycle, drops a message that does not fit in the ring, and spins while the
    ring is full. This pacer lets at most cycleBudgetBytes into the ring, then waits until a whole
    process cycle has passed after the last write: by then the ring has been emptied into the port
    buffer (32 KiB on JACK 2, larger than the ring).

    A connection made by a client takes effect at a later cycle: the first send waits as well,
    so that nothing goes out before the connection carries it.

    The cycles are read off the server's frame clock through the program's query client, which is
    never activated: a process callback would wake this process on every cycle for nothing, and a
    client of the pacer's own would cost a connection to open and close with every port. */
class JackCyclePacer : public OutputPacer
{
public:
    /** Half the ring, so that the length words RtMidi stores before each message fit as well. */
    static constexpr int cycleBudgetBytes = 8192;

    /** A JACK server that processes no cycle for this long is taken as stopped. */
    static constexpr int stalledCycleMs = 2000;

    /** A pacer reading the clock through clock; nullptr when clock is (no server runs). */
    static std::unique_ptr<JackCyclePacer> create(std::shared_ptr<JackQueryClient> clock);

    bool waitBeforeSending(int count) override;
    void waitUntilReleased() override;
    void cancel() override;

    /** Waits until the connections made before the call carry MIDI; false when the server
        stopped processing or the pacer was cancelled. */
    bool waitUntilConnectionsSettle();

private:
    explicit JackCyclePacer(std::shared_ptr<JackQueryClient> clock);
    enum class OnCancel
    {
        stop,
        goOn
    };
    bool waitForCycles(jack_nframes_t count, OnCancel onCancel);

    const std::shared_ptr<JackQueryClient> clock;
    jack_client_t* const client;
    std::mutex lock;
    std::condition_variable cancelled;
    bool isCancelled = false;
    int bytesSinceDrain = cycleBudgetBytes;
};
} // namespace solmira::midi
