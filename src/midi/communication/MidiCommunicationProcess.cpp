/*
 * Holds a process's progress and texts, which the worker thread writes and the message thread
 * reads, and turns each change into an AsyncUpdater callback. The callback tells observers on the
 * message thread. Progress notifications are limited to about one per display frame, with a
 * pending flag so that a held-back change is still delivered by a later text change or by
 * notifyPendingProgress().
 */
#include "midi/communication/MidiCommunicationProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
namespace
{
// Observers draw a progress bar: notifying them faster than a display refreshes only wakes the
// message thread for nothing, and a library transfer changes its progress 750 times a second.
constexpr juce::uint32 progressNotificationIntervalMs = 1000 / 60;
} // namespace

MidiCommunicationProcess::~MidiCommunicationProcess()
{
    // Cancels any queued update so that no callback reaches an object being destroyed.
    cancelPendingUpdate();
}

bool MidiCommunicationProcess::isCancelled() const
{
    auto* running = thread.load();
    // Before setThread() the pointer is null, so this stays false.
    return running != nullptr && running->threadShouldExit();
}

void MidiCommunicationProcess::setProgress(float newProgress)
{
    progress = newProgress;
    const auto now = juce::Time::getMillisecondCounter();
    // The interval is 16 ms after integer division: after a notification at 1000, a call at 1010
    // is held and one at 1016 notifies; unsigned subtraction survives a counter wrap.
    if (newProgress >= 1.0f || now - lastProgressNotification >= progressNotificationIntervalMs)
    {
        lastProgressNotification = now;
        progressPending = false;
        triggerAsyncUpdate();
    }
    else
    {
        progressPending = true;
    }
}

void MidiCommunicationProcess::notifyPendingProgress()
{
    // exchange() clears the flag in the same step, so one held-back change triggers at most once.
    if (progressPending.exchange(false))
        triggerAsyncUpdate();
}

juce::String MidiCommunicationProcess::getStatusText() const
{
    // The texts are copied under the lock because the worker writes them while the message thread
    // reads them.
    std::lock_guard<std::mutex> guard(textLock);
    return statusText;
}

juce::String MidiCommunicationProcess::getDetailText() const
{
    std::lock_guard<std::mutex> guard(textLock);
    return detailText;
}

void MidiCommunicationProcess::setStatusText(const juce::String& text)
{
    {
        std::lock_guard<std::mutex> guard(textLock);
        statusText = text;
    }
    // The update about to be sent also carries the held-back progress, so the pending flag is
    // cleared.
    progressPending = false;
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::setDetailText(const juce::String& text)
{
    {
        std::lock_guard<std::mutex> guard(textLock);
        detailText = text;
    }
    progressPending = false;
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationProcessObserver& observer) { observer.processChanged(); });
}

void MidiCommunicationProcess::beginWithStatus(const char* statusTextId)
{
    // The order is progress, then status, then an empty detail, each queuing an update that
    // observers receive merged.
    setProgress(0.0f);
    setStatusText(localisation::getLocalisedString(statusTextId));
    setDetailText({});
}

MidiCommunicationResult MidiCommunicationProcess::finishWithTexts(MidiCommunicationResult code)
{
    setStatusText(getResultStatusText(code));
    setDetailText(getResultDetailText(code));
    return code;
}

MidiCommunicationResult MidiCommunicationProcess::finishCancelled()
{
    // Only the status text changes, so the detail text of the step that was running stays visible.
    setStatusText(getResultStatusText(MidiCommunicationResult::canceled));
    return MidiCommunicationResult::canceled;
}
} // namespace solmira::midi
