#include "base/MessageLoop.h"

#include <juce_events/juce_events.h>

namespace juce
{
// JUCE's own wait for the next message. MessageManager::runDispatchLoopUntil() polls instead:
// with nothing queued it sleeps 1 ms and looks again, which wakes the process a thousand times a
// second for as long as a transfer runs.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

namespace solmira::base
{
void runMessageLoopUntil(const std::function<bool()>& done)
{
    jassert(juce::MessageManager::getInstance()->isThisTheMessageThread());
    while (!done())
        juce::dispatchNextMessageOnSystemQueue(false);
}
} // namespace solmira::base
