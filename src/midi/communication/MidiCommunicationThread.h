#pragma once

#include "base/ListenerHolder.h"
#include "midi/communication/MidiCommunicationProcess.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/MidiCommunicationThreadListener.h"
#include "midi/communication/MidiMessageQueue.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace solmira::midi
{
/** The worker thread that runs one communication process once.

    Started and listened to on the message thread; the listeners hear threadFinished() there after
    the last progress notification of the process has been posted. The process is not owned and
    must outlive the thread. Deleting the thread abandons a run that has not ended and waits for it.
*/
class MidiCommunicationThread : public juce::Thread,
                                public base::ListenerHolder<MidiCommunicationThreadListener>,
                                public juce::AsyncUpdater
{
public:
    explicit MidiCommunicationThread(MidiCommunicationProcess& process);
    ~MidiCommunicationThread() override;

    /** The listener list of this class, not juce::Thread's. */
    using base::ListenerHolder<MidiCommunicationThreadListener>::addListener;
    using base::ListenerHolder<MidiCommunicationThreadListener>::removeListener;

    void run() override;

    /** Asks the thread to exit and ends at once the wait for the instrument's answer, which a
        cancel lets run to its time-out so that a late answer cannot be taken for the next
        request's. For a transfer that is given up: the program ends. Any thread. */
    void abandon();

    /** The queue a task of this thread waits on, cut short by abandon(). Worker thread. */
    void addAbandonableWait(MidiMessageQueue& queue);
    void removeAbandonableWait(MidiMessageQueue& queue);

    /** What execute() returned; meaningful once the listeners have been told. */
    MidiCommunicationResult getResult() const noexcept { return result; }

    void handleAsyncUpdate() override;

private:
    MidiCommunicationProcess& process;
    std::atomic<MidiCommunicationResult> result{MidiCommunicationResult::noError};
    std::mutex waitsLock;
    std::vector<MidiMessageQueue*> waits;
    bool abandoned = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationThread)
};
} // namespace solmira::midi
