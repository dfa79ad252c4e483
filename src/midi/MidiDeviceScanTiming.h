#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace solmira::midi
{
/** How the scanner thread spends time: its pauses and its wait for a reply.

    Both block on the scanner's condition variable with lock (which holds its mutex) and end early
    when the predicate becomes true: a stop request ends a pause, a matching reply or a stop ends the
    reply wait. Tests override them to record the durations instead of spending them.
*/
class MidiDeviceScanTiming
{
public:
    virtual ~MidiDeviceScanTiming() = default;

    /** Blocks for milliseconds, or until interrupted() is true. */
    virtual void pause(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int milliseconds,
                       const std::function<bool()>& interrupted);

    /** Blocks for at most milliseconds, until answered() is true. */
    virtual void waitForReply(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int milliseconds,
                              const std::function<bool()>& answered);
};
} // namespace solmira::midi
