#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace file
{
/** Runs one piece of work on a thread of its own and hands its result back to the thread that
    started it, which does other work meanwhile.

    The work must own (or share) everything it reads and writes: nothing else is guarded. When the
    starter stops waiting, after a time-out or without asking for the result, the thread is left to
    finish alone, and what the work owns keeps it safe.
*/
template <class Result> class BackgroundTask
{
public:
    /** Starts the work at once. */
    explicit BackgroundTask(std::function<Result()> work)
    {
        std::packaged_task<Result()> task(std::move(work));
        result = task.get_future();
        thread = std::thread(std::move(task));
    }

    ~BackgroundTask()
    {
        if (!thread.joinable())
            return;
        if (isDone())
            thread.join();
        else
            thread.detach();
    }

    /** Blocks until the work is done or the time-out has passed. The work's result, or nothing
        after a time-out. Call it once.
    */
    std::optional<Result> waitForResult(std::chrono::milliseconds timeout)
    {
        if (result.wait_for(timeout) != std::future_status::ready)
            return std::nullopt;
        thread.join();
        return result.get();
    }

private:
    bool isDone() const
    {
        return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::future<Result> result;
    std::thread thread;

    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;
};
} // namespace file
