#pragma once

namespace solmira::midi
{
/** Holds an output back until the service can take the next piece of a message without losing
    or reordering bytes. One sending thread at a time. */
class OutputPacer
{
public:
    virtual ~OutputPacer() = default;

    /** Blocks until count more bytes may be handed to the service; false when cancelled or when
        the service stopped taking bytes. */
    virtual bool waitBeforeSending(int count) = 0;

    /** Makes a wait in progress, and every later one, return false at once. Any thread. */
    virtual void cancel() = 0;
};
} // namespace solmira::midi
