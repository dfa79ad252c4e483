#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::data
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
    : public base::Singleton<PresetDataChangeBroadcaster>,
      public base::AsyncBroadcaster<PresetDataChangeBroadcasterObserver,
                                    &PresetDataChangeBroadcasterObserver::presetDataChanged>,
      public juce::DeletedAtShutdown
{
public:
    /** Signals a change; safe on any thread. */
    void notifyPresetDataChanged() { signalChange(); }
};
} // namespace solmira::data
