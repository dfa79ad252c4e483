#include "base/MessageLoop.h"

#include <juce_events/juce_events.h>

#include <fcntl.h>
#include <unistd.h>

namespace juce
{
// JUCE's own wait for the next message. MessageManager::runDispatchLoopUntil() polls instead:
// with nothing queued it sleeps 1 ms and looks again, which wakes the process a thousand times a
// second for as long as a transfer runs.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

namespace solmira::base
{
namespace
{
/** A pipe the message loop watches besides its own queue: a byte written to it is an event that
    ends the loop's sleep after the current dispatch has returned, which a posted message is not
    (the dispatch that is running empties the queue before it returns). */
class MessageLoopWakeUp
{
public:
    MessageLoopWakeUp()
    {
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        juce::LinuxEventLoop::registerFdCallback(ends[0],
                                                 [](int fd)
                                                 {
                                                     char bytes[16];
                                                     while (::read(fd, bytes, sizeof bytes) > 0)
                                                     {
                                                     }
                                                 });
    }

    ~MessageLoopWakeUp()
    {
        if (ends[0] < 0)
            return;
        juce::LinuxEventLoop::unregisterFdCallback(ends[0]);
        ::close(ends[0]);
        ::close(ends[1]);
    }

    void wake() const
    {
        const char byte = 1;
        if (ends[1] >= 0) [[maybe_unused]]
            const auto written = ::write(ends[1], &byte, 1);
    }

    MessageLoopWakeUp(const MessageLoopWakeUp&) = delete;
    MessageLoopWakeUp& operator=(const MessageLoopWakeUp&) = delete;

private:
    int ends[2] = {-1, -1};
};
} // namespace

void runMessageLoopUntil(const std::function<bool()>& done)
{
    jassert(juce::MessageManager::getInstance()->isThisTheMessageThread());
    while (!done())
        juce::dispatchNextMessageOnSystemQueue(false);
}

void quitMessageLoop()
{
    jassert(juce::MessageManager::getInstance()->isThisTheMessageThread());
    juce::JUCEApplicationBase::quit();
    static const MessageLoopWakeUp wakeUp;
    wakeUp.wake();
}
} // namespace solmira::base
