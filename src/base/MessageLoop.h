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
} // namespace solmira::base
