#pragma once

#include "file/zip/FileWorkThread.h"

#include <juce_core/juce_core.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace solmira::file
{
/** Work on one of our files that is worth sharing between two cores: one part runs on the
    FileWorkThread while the calling thread does the other.

    The part on the other thread must own, or share read-only, everything it reads, and hand back
    everything it makes through its result: nothing else is guarded. When the wait for it times
    out, the part is left to finish alone, which what it owns keeps safe.
*/
class TwoPartWork
{
public:
    /** True when the machine has two cores and work of this total weight (roughly bytes to
        process) is large enough for handing part of it over to pay. */
    static bool isWorthSharing(size_t totalWeight);

    /** The first item of the second part, so that both parts weigh about the same. */
    static size_t splitPoint(const std::vector<size_t>& weights);

    /** Runs onTheOtherThread on the FileWorkThread and here on this one. Both results, or nothing
        when the first part has not finished within the time-out.
    */
    template <class First, class Second>
    static std::optional<std::pair<First, Second>> run(std::function<First()> onTheOtherThread,
                                                       const std::function<Second()>& here)
    {
        auto firstPart = std::make_shared<std::packaged_task<First()>>(std::move(onTheOtherThread));
        auto firstResult = firstPart->get_future();
        FileWorkThread::get().post([firstPart] { (*firstPart)(); });

        auto second = here();
        if (firstResult.wait_for(timeout) != std::future_status::ready)
            return std::nullopt;
        return std::make_pair(firstResult.get(), std::move(second));
    }

private:
    /** Work on our files that takes this long means the machine is stuck: the caller fails instead
        of hanging. */
    static constexpr std::chrono::milliseconds timeout{30000};
};
} // namespace solmira::file
