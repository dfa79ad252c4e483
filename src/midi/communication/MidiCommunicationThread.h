#pragma once

#include "base/ListenerHolder.h"
#include "midi/communication/MidiCommunicationProcess.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/MidiCommunicationThreadListener.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>

namespace solmira::midi
{
/** The worker thread that runs one communication process once.

    Started and listened to on the message thread; the listeners hear threadFinished() there after
    the last progress notification of the process has been posted. The process is not owned and
    must outlive the thread; the owner stops the thread before deleting it.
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

    /** What execute() returned; meaningful once the listeners have been told. */
    MidiCommunicationResult getResult() const noexcept { return result; }

    void handleAsyncUpdate() override;

private:
    MidiCommunicationProcess& process;
    std::atomic<MidiCommunicationResult> result{MidiCommunicationResult::noError};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationThread)
};
} // namespace solmira::midi
