/*
 * Provides the scanner thread's real-time waits. Both methods block on the given condition
 * variable, releasing lock while they wait, and return once the predicate holds or the
 * milliseconds have passed.
 */
#include "midi/MidiDeviceScanTiming.h"

#include <chrono>

namespace solmira::midi
{
void MidiDeviceScanTiming::pause(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                                 int milliseconds, const std::function<bool()>& interrupted)
{
    condition.wait_for(lock, std::chrono::milliseconds(milliseconds), interrupted);
}

void MidiDeviceScanTiming::waitForReply(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                                        int milliseconds, const std::function<bool()>& answered)
{
    condition.wait_for(lock, std::chrono::milliseconds(milliseconds), answered);
}
} // namespace solmira::midi
