#include "file/zip/FileWorkThread.h"

#include <system_error>

namespace solmira::file
{
FileWorkThread& FileWorkThread::get()
{
    static FileWorkThread instance;
    return instance;
}

FileWorkThread::FileWorkThread()
{
    try
    {
        thread = std::thread([this] { run(); });
    }
    catch (const std::system_error&)
    {
        // No thread to be had: post runs every job on its caller's thread.
    }
}

FileWorkThread::~FileWorkThread()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    jobsChanged.notify_one();
    if (thread.joinable())
        thread.join();
}

void FileWorkThread::post(std::function<void()> job)
{
    if (!thread.joinable())
    {
        job();
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        jobs.push_back(std::move(job));
    }
    jobsChanged.notify_one();
}

void FileWorkThread::run()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> guard(lock);
            // Sleeps until there is work or the program ends; the job's poster waits with a time-out.
            jobsChanged.wait(guard, [this] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}
} // namespace solmira::file
