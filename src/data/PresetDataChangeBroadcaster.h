#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace x40718_data
{
/** Observes the preset library. */
class PresetDataChangeBroadcasterObserver
{
public:
    /** Called on the message thread after the preset library was loaded again. */
    virtual void presetDataChanged() = 0;
    virtual ~PresetDataChangeBroadcasterObserver() = default;
};

/** Announces that the preset library was loaded again. */
class PresetDataChangeBroadcaster
    : public Singleton<PresetDataChangeBroadcaster>,
      public application::AsyncBroadcaster<PresetDataChangeBroadcasterObserver,
                                           &PresetDataChangeBroadcasterObserver::presetDataChanged>,
      public juce::DeletedAtShutdown
{
public:
    /** Signals a change; safe on any thread. */
    void notifyPresetDataChanged() { signalChange(); }
};
} // namespace x40718_data
