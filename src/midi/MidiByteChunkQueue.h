#pragma once

#include "midi/port/MidiBytesReceiver.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace solmira::midi
{
/** Hands the chunks that an input port receives over to the receive thread.

    Each chunk is tagged with the stream it belongs to. A new stream starts whenever the input is
    opened or closed, and when a chunk had to be dropped because maxPendingBytes were already
    waiting: the parser starts afresh on a new stream, so that no message is assembled from bytes
    with a gap between them.
*/
class MidiByteChunkQueue : public MidiBytesReceiver
{
public:
    /** Far more than the receive thread ever lags behind; beyond it chunks are dropped. */
    static constexpr std::size_t maxPendingBytes = std::size_t{16} << 20;

    struct Chunk
    {
        std::vector<std::uint8_t> bytes;
        std::uint64_t stream = 0;
    };

    /** Copies the bytes in and wakes the receive thread. Any thread; never blocks for long. */
    void midiBytesReceived(const std::uint8_t* bytes, int count) override;

    /** Drops every waiting chunk; the chunks that follow belong to a new stream, which is returned. */
    std::uint64_t startNewStream();

    /** Waits up to timeout for a chunk; nothing when the time passed or wake() was called. */
    std::optional<Chunk> waitForChunk(std::chrono::milliseconds timeout);

    /** Makes a waitForChunk() in progress return at once. */
    void wake();

private:
    std::mutex lock;
    std::condition_variable chunkArrived;
    std::deque<Chunk> chunks;
    std::size_t pendingBytes = 0;
    std::uint64_t stream = 0;
    bool woken = false;
};
} // namespace solmira::midi
