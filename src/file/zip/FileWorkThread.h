#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace solmira::file
{
/** The thread that takes the part of our file work handed to a second core, kept for the whole
    run: a sleeping thread that is woken gets a core at once, where a new thread waits its turn
    behind whatever else the machine runs. Jobs run one after another, in the order posted.
*/
class FileWorkThread
{
public:
    /** The one thread, started on first use from any thread; it stops when the program ends,
        after the job it is running. */
    static FileWorkThread& get();

    ~FileWorkThread();

    /** Queues a job; any thread may call this. The job must own, or share read-only, all it
        touches. When the system gave no thread, the job runs here and now. */
    void post(std::function<void()> job);

private:
    FileWorkThread();
    void run();

    std::mutex lock;
    std::condition_variable jobsChanged;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread;

    FileWorkThread(const FileWorkThread&) = delete;
    FileWorkThread& operator=(const FileWorkThread&) = delete;
};
} // namespace solmira::file
