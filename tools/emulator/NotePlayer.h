#pragma once

#include <array>
#include <cstdint>

/** A slow C major scale, up and down, as note-on and note-off messages in turn, so that the
    librarian's note input can be seen at work. */
class NotePlayer
{
public:
    /** Time between two messages, in milliseconds. */
    static constexpr int stepMs = 400;

    /** Notes on channel (0 to 15). */
    explicit NotePlayer(int channel) noexcept;

    /** The next message: a note-on, then that note's note-off, then the next note's note-on. */
    std::array<std::uint8_t, 3> next() noexcept;

    /** Whether the last message was a note-on, so that next() is the note-off that ends it. */
    bool isNoteSounding() const noexcept { return step % 2 == 1; }

private:
    const int channel;
    int step = 0;
};
