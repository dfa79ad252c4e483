#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace file
{
/** Work over a list of items that is worth sharing between two cores: the items before a split
    point are done on a thread of its own while the calling thread does the rest.

    The work must own, or share read-only, everything it reads, and hand back everything it makes
    through its result: nothing else is guarded. When the wait for the thread times out, the
    thread is left to finish alone, which what the work owns keeps safe.
*/
class TwoPartWork
{
public:
    /** Below this total weight (roughly bytes to process) a thread costs more than it saves. */
    static constexpr size_t worthSharing = 64 * 1024;

    /** The first item of the second part, so that both parts weigh about the same; 0 when the
        machine has one core or all items together weigh less than worthSharing. */
    static size_t splitPoint(const std::vector<size_t>& weights);

    /** Runs work(0, split) on a thread of its own and work(split, count) on this one. Both results
        in that order, or nothing when the thread has not finished within the time-out.
    */
    template <class Result>
    static std::optional<std::pair<Result, Result>> run(std::function<Result(size_t, size_t)> work, size_t split,
                                                        size_t count)
    {
        std::packaged_task<Result()> firstPart([work, split] { return work(0, split); });
        auto firstResult = firstPart.get_future();
        ThreadLeftBehind thread{std::thread(std::move(firstPart))};

        auto second = work(split, count);
        if (firstResult.wait_for(timeout) != std::future_status::ready)
            return std::nullopt;
        thread.thread.join();
        return std::make_pair(firstResult.get(), std::move(second));
    }

private:
    /** Work on our files that takes this long means the machine is stuck: the caller fails instead
        of hanging. */
    static constexpr std::chrono::milliseconds timeout{30000};

    /** A thread that is not joined by the time this goes (a time-out, an exception) finishes alone. */
    struct ThreadLeftBehind
    {
        std::thread thread;
        ~ThreadLeftBehind()
        {
            if (thread.joinable())
                thread.detach();
        }
    };
};
} // namespace file
