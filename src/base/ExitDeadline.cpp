#include "base/ExitDeadline.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

#include <unistd.h>

namespace solmira::base
{
void startExitDeadline(int exitCode, int limitMs)
{
    // The first deadline is the earliest; a later one could only end the process later.
    static std::atomic<bool> started{false};
    if (started.exchange(true))
        return;
    // The thread shares nothing with the rest of the process, so the normal end may tear
    // everything down around it. Without a thread there is no bound, and the end runs as before.
    try
    {
        std::thread(
            [exitCode, limitMs]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(limitMs));
                _exit(exitCode);
            })
            .detach();
    }
    catch (const std::system_error&)
    {
    }
}
} // namespace solmira::base
