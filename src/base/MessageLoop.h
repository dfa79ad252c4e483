#pragma once

#include <functional>

namespace solmira::base
{
/** Runs the message loop on the message thread until done() is true, sleeping between messages.
    done() is checked after each message, so whatever makes it true must post one (an
    AsyncUpdater, a callAsync). For callers without a running application loop: the command-line
    tool and the headless transfer runner.
*/
void runMessageLoopUntil(const std::function<bool()>& done);

/** Ends the application's message loop, as juce::JUCEApplicationBase::quit() does, and makes sure
    the loop notices. JUCE's loop on Linux misses a quit posted after a nested modal loop (a
    question asked on the way out): the dispatch that ran the modal loop reports that it
    dispatched nothing, and the loop then sleeps until some other event comes, which for a quit
    requested by a signal never does. Message thread. */
void quitMessageLoop();
} // namespace solmira::base
