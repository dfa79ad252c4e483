#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::preferences
{
/** Observes the preferences that affect the display. */
class PreferencesDataChangeBroadcasterObserver
{
public:
    /** Called on the message thread after display preferences changed. */
    virtual void preferencesChanged() = 0;
    virtual ~PreferencesDataChangeBroadcasterObserver() = default;
};

/** Announces that preferences that affect the display changed (the list font size, the settings
    applied after the preferences dialog). It can listen to any juce::ChangeBroadcaster. */
class PreferencesDataChangeBroadcaster
    : public base::Singleton<PreferencesDataChangeBroadcaster>,
      public base::AsyncBroadcaster<PreferencesDataChangeBroadcasterObserver,
                                    &PreferencesDataChangeBroadcasterObserver::preferencesChanged>,
      public juce::DeletedAtShutdown,
      public juce::ChangeListener
{
public:
    /** Signals a change; safe on any thread. */
    void notifyPreferencesChanged() { signalChange(); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override { signalChange(); }
};
} // namespace solmira::preferences
