#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::data
{
/** Observes the library data: programs, live sets, tunings and user unit slots. */
class DataChangeObserver
{
public:
    /** Called on the message thread after the library data may have changed. */
    virtual void dataChanged() = 0;
    virtual ~DataChangeObserver() = default;
};

/** Announces that the library data may have changed.

    Every change message of the application undo manager signals a change, so every undoable
    edit reaches the observers even when the action itself does not signal. Changes made outside
    the undo system call notifyDataChanged().
*/
class DataChangeBroadcaster : public base::Singleton<DataChangeBroadcaster>,
                              public base::AsyncBroadcaster<DataChangeObserver, &DataChangeObserver::dataChanged>,
                              public juce::DeletedAtShutdown,
                              public juce::ChangeListener
{
public:
    /** Listens to the undo history's changes (UndoHistoryChanges). Message thread only. */
    DataChangeBroadcaster();
    ~DataChangeBroadcaster() override;

    /** Signals a change; safe on any thread. */
    void notifyDataChanged() { signalChange(); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override { signalChange(); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DataChangeBroadcaster)
};
} // namespace solmira::data
