#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace solmira::cli
{
/** Ctrl+C (SIGINT) for solmira-cli. While a Scope lives, the first Ctrl+C calls its function on
    the message thread, where a transfer is asked to stop as its Cancel button asks it. A second
    Ctrl+C, or one while no Scope lives, ends the program at once as it always would.

    Construct it first thing in main, before any other thread starts: every thread inherits the
    blocked SIGINT, and the handler's own thread waits for it, so no code runs in a signal handler.
*/
class InterruptHandler
{
public:
    InterruptHandler();
    ~InterruptHandler();

    /** Lives on the message thread while an interrupt should reach onInterrupt there. */
    class Scope
    {
    public:
        explicit Scope(std::function<void()> onInterrupt);
        ~Scope();

        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    InterruptHandler(const InterruptHandler&) = delete;
    InterruptHandler& operator=(const InterruptHandler&) = delete;

private:
    void waitForInterrupts();

    std::thread waiter;
    std::atomic<bool> stopping{false};
};
} // namespace solmira::cli
