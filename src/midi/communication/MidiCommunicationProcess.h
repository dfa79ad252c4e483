#pragma once

#include "base/ListenerHolder.h"
#include "midi/communication/MidiCommunicationProcessObserver.h"
#include "midi/communication/MidiCommunicationResult.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <mutex>

namespace solmira::midi
{
/** One exchange with the instrument, run once by execute() on a worker thread.

    Progress and texts are written on the worker thread and reach the observers later on the
    message thread. Observers are added and removed on the message thread; the process must
    outlive the thread that runs it.
*/
class MidiCommunicationProcess : public base::ListenerHolder<MidiCommunicationProcessObserver>,
                                 public juce::AsyncUpdater
{
public:
    MidiCommunicationProcess() = default;
    ~MidiCommunicationProcess() override;

    /** Runs the whole exchange on the calling (worker) thread; returns its result code. */
    virtual MidiCommunicationResult execute() = 0;

    /** Whether code is the result of a successful run. */
    virtual bool isSuccess(MidiCommunicationResult code) const = 0;

    /** The localised window title. */
    virtual juce::String getTitle() const = 0;

    /** Whether the process looks at a cancel request between its exchanges. */
    virtual bool isCancelable() const = 0;

    /** The thread that runs execute(); set by that thread before it calls execute(). Not owned. */
    void setThread(juce::Thread* runningThread) noexcept { thread = runningThread; }

    /** True once the running thread has been asked to exit. Worker thread. */
    bool isCancelled() const;

    float getProgress() const noexcept { return progress; }

    /** Stores the progress and notifies the observers, at most at a display's rate: a change
        that comes sooner after the last notification waits for the next one, for a text change
        or for notifyPendingProgress(). Progress 1 is always notified. Worker thread. */
    void setProgress(float newProgress);

    /** Notifies the observers of a progress change that setProgress() held back. Called by the
        thread that ran execute() once it has returned. */
    void notifyPendingProgress();

    juce::String getStatusText() const;
    juce::String getDetailText() const;
    void setStatusText(const juce::String& text);
    void setDetailText(const juce::String& text);

    void handleAsyncUpdate() override;

protected:
    /** The opening of a process that shows texts: progress 0, the status text of statusTextId,
        an empty detail text. */
    void beginWithStatus(const char* statusTextId);

    /** Shows the texts of code and returns it. */
    MidiCommunicationResult finishWithTexts(MidiCommunicationResult code);

    /** Shows the status text of a cancel (the detail text stays) and returns the cancel code. */
    MidiCommunicationResult finishCancelled();

private:
    std::atomic<float> progress{0.0f};
    mutable std::mutex textLock;
    juce::String statusText;
    juce::String detailText;
    std::atomic<juce::Thread*> thread{nullptr};
    juce::uint32 lastProgressNotification = 0;
    std::atomic<bool> progressPending{false};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationProcess)
};
} // namespace solmira::midi
