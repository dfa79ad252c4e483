#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace file
{
/** Work on one of our files that is worth sharing between two cores: one part runs on a thread of
    its own while the calling thread does the other.

    The part on its own thread must own, or share read-only, everything it reads, and hand back
    everything it makes through its result: nothing else is guarded. When the wait for it times
    out, the thread is left to finish alone, which what the part owns keeps safe.
*/
class TwoPartWork
{
public:
    /** True when the machine has two cores and work of this total weight (roughly bytes to
        process) is large enough for a thread to save more than it costs. */
    static bool isWorthSharing(size_t totalWeight);

    /** The first item of the second part, so that both parts weigh about the same. */
    static size_t splitPoint(const std::vector<size_t>& weights);

    /** Runs onItsOwnThread on a thread of its own (on this one, first, when the system gives no
        thread) and here on this one. Both results, or nothing when the thread has not finished
        within the time-out.
    */
    template <class First, class Second>
    static std::optional<std::pair<First, Second>> run(std::function<First()> onItsOwnThread,
                                                       const std::function<Second()>& here)
    {
        auto firstPart = std::make_shared<std::packaged_task<First()>>(std::move(onItsOwnThread));
        auto firstResult = firstPart->get_future();
        ThreadLeftBehind thread;
        try
        {
            thread.thread = std::thread([firstPart] { (*firstPart)(); });
        }
        catch (const std::system_error&)
        {
            (*firstPart)(); // no thread to be had: this one does both parts
        }

        auto second = here();
        if (firstResult.wait_for(timeout) != std::future_status::ready)
            return std::nullopt;
        if (thread.thread.joinable())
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
