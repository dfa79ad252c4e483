#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace solmira::application
{
/** SIGTERM (a desktop logging out) and SIGINT reach the message thread as a quit request, so the
    program ends through its quit path and saves its preferences and window bounds.

    Construct it first thing in main, before any other thread starts: every thread inherits the
    blocked signals, and the handler's own thread waits for them, so no code runs in a signal
    handler.
*/
class QuitSignalHandler
{
public:
    /** requestQuit runs on the message thread for every signal that arrives. */
    explicit QuitSignalHandler(std::function<void()> requestQuit);
    ~QuitSignalHandler();

    QuitSignalHandler(const QuitSignalHandler&) = delete;
    QuitSignalHandler& operator=(const QuitSignalHandler&) = delete;

private:
    void waitForSignals();

    std::function<void()> requestQuit;
    std::atomic<bool> stopping{false};
    std::thread waiter;
};
} // namespace solmira::application
