// A program whose end hangs, as a MIDI teardown stuck in a library would: it prints a line, arms
// the exit deadline with the code it was given, and then either waits forever for a thread that
// never ends ("hang") or returns another code at once ("return").
//     exit_deadline_probe CODE LIMIT_MS hang|return

#include "base/ExitDeadline.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>

namespace
{
constexpr int codeWhenReturning = 3;
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return EXIT_FAILURE;
    std::cout << "result written" << std::endl;
    solmira::base::startExitDeadline(std::atoi(argv[1]), std::atoi(argv[2]));
    if (std::strcmp(argv[3], "hang") != 0)
        return codeWhenReturning;

    std::mutex lock;
    std::condition_variable never;
    std::thread stuck(
        [&]
        {
            std::unique_lock<std::mutex> guard(lock);
            never.wait(guard, [] { return false; });
        });
    stuck.join();
    return EXIT_FAILURE;
}
