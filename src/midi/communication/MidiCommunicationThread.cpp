/*
 * Runs one process on its own thread and reports its end on the message thread: run() executes the
 * process, stores the result, posts the pending progress and then triggers the async update, whose
 * handler tells the listeners. abandon() interrupts every queue registered through
 * addAbandonableWait under the same lock that guards that list.
 */
#include "midi/communication/MidiCommunicationThread.h"

#include <algorithm>

namespace solmira::midi
{
MidiCommunicationThread::MidiCommunicationThread(MidiCommunicationProcess& processToRun)
    : juce::Thread("MidiCommunicationThread")
    , process(processToRun)
{
}

MidiCommunicationThread::~MidiCommunicationThread()
{
    // The run must end while this object is whole: its last step signals the AsyncUpdater.
    if (isThreadRunning())
    {
        // abandon() ends any answer wait at once, so the unlimited wait for exit does not sit out
        // a time-out of up to 30 s.
        abandon();
        waitForThreadToExit(-1);
    }
    // Drops a threadFinished notification not yet delivered, so listeners are never called through
    // a deleted object.
    cancelPendingUpdate();
}

void MidiCommunicationThread::abandon()
{
    {
        const std::lock_guard<std::mutex> guard(waitsLock);
        abandoned = true;
        for (auto* queue : waits)
            queue->interrupt();
    }
    signalThreadShouldExit();
}

void MidiCommunicationThread::addAbandonableWait(MidiMessageQueue& queue)
{
    const std::lock_guard<std::mutex> guard(waitsLock);
    waits.push_back(&queue);
    // A queue registered after abandon() is interrupted at once, so a task made late does not wait
    // its full time-out.
    if (abandoned)
        queue.interrupt();
}

void MidiCommunicationThread::removeAbandonableWait(MidiMessageQueue& queue)
{
    const std::lock_guard<std::mutex> guard(waitsLock);
    waits.erase(std::remove(waits.begin(), waits.end(), &queue), waits.end());
}

void MidiCommunicationThread::run()
{
    process.setThread(this);
    result = process.execute();
    process.notifyPendingProgress();
    // The result is stored before the update is triggered, so getResult() is already valid inside
    // threadFinished().
    triggerAsyncUpdate();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationThreadListener& listener) { listener.threadFinished(); });
}
} // namespace solmira::midi
