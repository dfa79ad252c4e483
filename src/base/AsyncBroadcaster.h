#pragma once

#include "base/ListenerHolder.h"

#include <juce_events/juce_events.h>

namespace solmira::base
{
/** The broadcasting pattern: signalChange() only marks the broadcaster; the observers are called
    later on the message thread, in registration order, and several signals before the delivery
    arrive as one notification.

    Notification is the observer's operation that the delivery calls (it takes no argument: an
    observer always re-reads the whole state it shows). signalChange() may be called on any thread.
*/
template <class Observer, void (Observer::*Notification)()>
class AsyncBroadcaster : public ListenerHolder<Observer>, public juce::AsyncUpdater
{
public:
    /** Schedules one delivery to every observer. Safe on any thread. */
    void signalChange() { triggerAsyncUpdate(); }

    void handleAsyncUpdate() override
    {
        this->callListeners([](Observer& observer) { (observer.*Notification)(); });
    }
};
} // namespace solmira::base
