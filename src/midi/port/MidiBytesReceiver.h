#pragma once

#include <cstdint>

namespace solmira::midi
{
/** Takes the raw bytes that arrive on an open input port. */
class MidiBytesReceiver
{
public:
    virtual ~MidiBytesReceiver() = default;

    /** count (at least 1) bytes arrived, as the service delivered them: a chunk may hold several
        messages or part of one. Called on the back end's own thread (for JACK the client's
        delivery thread, never JACK's real-time one), or for the loopback on the sender's: return
        quickly, and take only locks that are held briefly. */
    virtual void midiBytesReceived(const std::uint8_t* bytes, int count) = 0;
};
} // namespace solmira::midi
