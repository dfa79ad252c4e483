/*
 * Turns SIGINT and SIGTERM into quit requests on the message thread. The constructor restores
 * default handling and blocks both signals. It then starts a thread that takes them with sigwait
 * and queues requestQuit.
 */
#include "application/startup/QuitSignalHandler.h"

#include <juce_events/juce_events.h>

#include <pthread.h>
#include <signal.h>

namespace solmira::application
{
namespace
{
sigset_t quitSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
} // namespace

QuitSignalHandler::QuitSignalHandler(std::function<void()> quit)
    : requestQuit(std::move(quit))
{
    // A parent that ignored the signals passes that on; an ignored signal never reaches sigwait.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    const auto set = quitSignals();
    // Blocked on the constructing thread before the waiter starts, so the waiter and later threads
    // inherit the mask and the signals stay pending for sigwait.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    waiter = std::thread([this] { waitForSignals(); });
}

QuitSignalHandler::~QuitSignalHandler()
{
    stopping = true;
    // stopping is set before this signal, so the waiter wakes from sigwait and returns without
    // queuing a quit.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
}

void QuitSignalHandler::waitForSignals()
{
    const auto set = quitSignals();
    for (;;)
    {
        int number = 0;
        if (sigwait(&set, &number) != 0 || stopping)
            return;
        juce::MessageManager::callAsync(requestQuit);
    }
}
} // namespace solmira::application
