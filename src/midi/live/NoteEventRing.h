#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace solmira::midi
{
/** The note events the instrument sent, from the thread that parses the port's input (the one
    writer) to the message thread (the one reader), without a lock.

    An event is 0x9000 | note for a note-on, 0x8000 | note for a note-off. When the reader falls
    more than capacity events behind, it gets the newest capacity events; older unread ones are lost.
*/
class NoteEventRing
{
public:
    static constexpr std::uint32_t capacity = 512;

    /** Writer side. */
    void push(std::uint16_t event) noexcept;

    /** Reader side: the oldest unread event kept, or false when every event has been read. */
    bool pop(std::uint16_t& event) noexcept;

private:
    std::array<std::atomic<std::uint16_t>, capacity> events{};
    // Counts of events written and read; they wrap far beyond the ring's size.
    std::atomic<std::uint32_t> written{0};
    std::atomic<std::uint32_t> read{0};
};
} // namespace solmira::midi
