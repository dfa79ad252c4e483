/*
 * Port threads copy chunks in under the mutex and signal; the receive thread takes them out one at
 * a time. pendingBytes tracks the total waiting, and a stream counter tags each chunk so that gaps
 * caused by drops or restarts show up as a change of number.
 */
#include "midi/MidiByteChunkQueue.h"

namespace solmira::midi
{
void MidiByteChunkQueue::midiBytesReceived(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return;
    {
        const std::lock_guard<std::mutex> guard(lock);
        // Dropping a chunk bumps the stream, so the chunks that follow carry a new number and the
        // parser discards what it had half assembled.
        if (pendingBytes + static_cast<std::size_t>(count) > maxPendingBytes)
        {
            ++stream;
            return;
        }
        chunks.push_back({std::vector<std::uint8_t>(bytes, bytes + count), stream});
        pendingBytes += static_cast<std::size_t>(count);
    }
    // The notify comes after the lock is released, so the woken thread does not block on it
    // straight away.
    chunkArrived.notify_one();
}

std::uint64_t MidiByteChunkQueue::startNewStream()
{
    const std::lock_guard<std::mutex> guard(lock);
    chunks.clear();
    pendingBytes = 0;
    return ++stream;
}

std::optional<MidiByteChunkQueue::Chunk> MidiByteChunkQueue::waitForChunk(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(lock);
    // The predicate guards against spurious wake-ups. Clearing woken means one wake() ends one
    // wait, or the next wait if none was in progress.
    chunkArrived.wait_for(guard, timeout, [this] { return woken || !chunks.empty(); });
    woken = false;
    if (chunks.empty())
        return std::nullopt;
    auto chunk = std::move(chunks.front());
    chunks.pop_front();
    pendingBytes -= chunk.bytes.size();
    return chunk;
}

void MidiByteChunkQueue::wake()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        woken = true;
    }
    chunkArrived.notify_all();
}
} // namespace solmira::midi
