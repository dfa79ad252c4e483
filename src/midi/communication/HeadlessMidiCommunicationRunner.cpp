/*
 * Runs a communication process without a window: it opens the MIDI ports, starts the process on
 * its own thread and turns the message loop until that thread reports that it has finished.
 * Progress and text changes reach processChanged() on the message thread, which forwards them to
 * the callback, and threadFinished() sets the flag that ends the loop. The runner listens to the
 * process and the thread only during run(), and it clears its pointers before returning, so
 * cancel() outside a run does nothing.
 */
#include "midi/communication/HeadlessMidiCommunicationRunner.h"

#include "base/MessageLoop.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"

namespace solmira::midi
{
namespace
{
// The thread has returned when threadFinished() is heard; this only bounds the join.
constexpr int joinTimeoutMs = 2000;
} // namespace

HeadlessMidiCommunicationRunner::HeadlessMidiCommunicationRunner(ProgressCallback progressCallback)
    : callback(std::move(progressCallback))
{
}

HeadlessMidiCommunicationRunner::~HeadlessMidiCommunicationRunner() = default;

MidiCommunicationResult HeadlessMidiCommunicationRunner::run(const juce::String&, MidiCommunicationProcess& process)
{
    auto* manager = MidiDeviceManager::getInstance();
    if (!openPortsAfterAnyScan(*manager))
    {
        // This code is stored for getLastResultCode(); the caller only gets canceled.
        lastResultCode = MidiCommunicationResult::failedToOpenDialog;
        if (callback)
        {
            // Without auto-scan the port failure text is shown; with auto-scan, a device that was
            // never found gets its own text.
            const auto found = !manager->isAutoScan() || manager->isDeviceFound();
            callback(0.0f,
                     localisation::getLocalisedString(found ? "ConnectionErrorFailedToOpenPort"
                                                            : "ConnectionErrorNotFoundsolmira"),
                     {});
        }
        return MidiCommunicationResult::canceled;
    }

    // The thread lives on this stack frame, so it is stopped before run() returns, and
    // runningThread points at it only until then.
    MidiCommunicationThread thread(process);
    process.addListener(this);
    thread.addListener(this);
    runningProcess = &process;
    runningThread = &thread;
    // Reset so that a second run() does not leave its loop at once.
    finished = false;

    thread.startThread();
    // Turns the message loop, which delivers progress updates, until threadFinished() sets
    // finished.
    base::runMessageLoopUntil([this] { return finished; });
    thread.stopThread(joinTimeoutMs);

    // Deliver a change posted just before the end, then stop listening.
    process.handleUpdateNowIfNeeded();
    // Listeners are removed before the process and thread pointers are cleared, so
    // processChanged() never sees a dangling process.
    process.removeListener(this);
    thread.removeListener(this);
    runningProcess = nullptr;
    runningThread = nullptr;

    // The result is read only after the thread has been stopped.
    lastResultCode = thread.getResult();
    if (lastResultCode == MidiCommunicationResult::timeout)
        manager->transferTimedOut();
    // Callers that need the exact code use getLastResultCode().
    return process.isSuccess(lastResultCode) ? MidiCommunicationResult::noError : MidiCommunicationResult::canceled;
}

// A scan that openPorts() starts ends on the message thread, which turns meanwhile.
bool HeadlessMidiCommunicationRunner::openPortsAfterAnyScan(MidiDeviceManager& manager)
{
    if (manager.openPorts())
        return true;
    // When the failed open left no scan running, there is nothing to wait for.
    if (!deviceScanInProgress)
        return false;
    // Waits for the scan and then makes a single retry.
    base::runMessageLoopUntil([&manager] { return manager.isScanCompleted(); });
    return manager.openPorts();
}

void HeadlessMidiCommunicationRunner::cancel()
{
    // This only signals the thread; the process stops when it next checks isCancelled().
    if (runningThread != nullptr)
        runningThread->signalThreadShouldExit();
}

void HeadlessMidiCommunicationRunner::processChanged()
{
    // Progress is atomic and the texts are read under the process's lock, so these reads are safe
    // against the worker.
    if (callback && runningProcess != nullptr)
        callback(runningProcess->getProgress(), runningProcess->getStatusText(), runningProcess->getDetailText());
}

void HeadlessMidiCommunicationRunner::threadFinished()
{
    // Setting this flag ends the message loop in run().
    finished = true;
}
} // namespace solmira::midi
