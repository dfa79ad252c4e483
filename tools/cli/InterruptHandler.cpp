/*
 * Turns SIGINT into a call on the message thread. The constructor blocks SIGINT and starts a
 * thread that takes each signal with sigwait, and a Scope installs its function in state that
 * scopeLock guards. On a signal the thread marks the Scope as interrupted and posts deliverToScope
 * to the message thread. If no Scope is installed, or this Scope was already interrupted, it
 * restores the default action and ends the program.
 */
#include "InterruptHandler.h"

#include <juce_events/juce_events.h>

#include <mutex>

#include <pthread.h>
#include <signal.h>

namespace solmira::cli
{
namespace
{
// Shared by the waiting thread and Scope objects on the message thread; scopeInterrupted records
// that the current Scope has already had its one interrupt.
std::mutex scopeLock;
std::function<void()> scopeFunction;
bool scopeInterrupted = false;

sigset_t interruptSignal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    return set;
}

// The default action of SIGINT, on this thread where it is not blocked: the program ends.
[[noreturn]] void endAsInterrupted()
{
    const auto set = interruptSignal();
    signal(SIGINT, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGINT);
    // Reached only if raising the signal did not end the process.
    std::_Exit(130);
}

// Message thread: the Scope may have ended since the interrupt arrived.
void deliverToScope()
{
    std::function<void()> function;
    {
        const std::lock_guard<std::mutex> guard(scopeLock);
        // The function is copied under the lock and called outside it, so it may create or end a
        // Scope, which takes scopeLock, without deadlocking.
        function = scopeFunction;
    }
    if (function)
        function();
}
} // namespace

InterruptHandler::InterruptHandler()
{
    const auto set = interruptSignal();
    // The mask is set before the thread starts, so the thread inherits the blocked SIGINT that
    // sigwait needs.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    waiter = std::thread([this] { waitForInterrupts(); });
}

InterruptHandler::~InterruptHandler()
{
    // stopping is set before the signal, so the waiter, woken by the SIGINT sent to it, returns
    // instead of treating it as a Ctrl+C.
    stopping = true;
    pthread_kill(waiter.native_handle(), SIGINT);
    waiter.join();
}

void InterruptHandler::waitForInterrupts()
{
    const auto set = interruptSignal();
    for (;;)
    {
        int number = 0;
        // A failed sigwait also ends the loop, and SIGINT then stays blocked.
        if (sigwait(&set, &number) != 0 || stopping)
            return;
        {
            const std::lock_guard<std::mutex> guard(scopeLock);
            // This ends the program on the waiting thread while it still holds the lock.
            if (!scopeFunction || scopeInterrupted)
                endAsInterrupted();
            scopeInterrupted = true;
        }
        juce::MessageManager::callAsync(deliverToScope);
    }
}

InterruptHandler::Scope::Scope(std::function<void()> onInterrupt)
{
    const std::lock_guard<std::mutex> guard(scopeLock);
    scopeFunction = std::move(onInterrupt);
    // A new Scope clears the mark, so its first Ctrl+C is delivered instead of ending the program.
    scopeInterrupted = false;
}

InterruptHandler::Scope::~Scope()
{
    const std::lock_guard<std::mutex> guard(scopeLock);
    // A deliverToScope that was already posted then finds no function and does nothing, and the
    // next signal ends the program.
    scopeFunction = nullptr;
}
} // namespace solmira::cli
