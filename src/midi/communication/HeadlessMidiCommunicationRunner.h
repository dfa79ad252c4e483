#pragma once

#include "midi/communication/MidiCommunicationRunner.h"
#include "midi/communication/MidiCommunicationThread.h"

#include <functional>

namespace solmira::midi
{
class MidiDeviceManager;

/** Runs a process without a window: opens the ports through the device manager (waiting for the
    device scan that opening may start), runs the process
    on a MidiCommunicationThread and hands every change of progress and texts to a callback, on
    the message thread, while it runs the message loop.
*/
class HeadlessMidiCommunicationRunner : public MidiCommunicationRunner,
                                        private MidiCommunicationProcessObserver,
                                        private MidiCommunicationThreadListener
{
public:
    /** Told of the progress (0 to 1) and the status and detail texts whenever they change, and
        once with the connection error text when the ports do not open. */
    using ProgressCallback =
        std::function<void(float progress, const juce::String& status, const juce::String& detail)>;

    explicit HeadlessMidiCommunicationRunner(ProgressCallback callback = {});
    ~HeadlessMidiCommunicationRunner() override;

    MidiCommunicationResult run(const juce::String& title, MidiCommunicationProcess& process) override;

    /** Asks the running process to stop at its next cancel point, as the Cancel button does.
        Message thread; ignored when nothing runs. */
    void cancel();

    /** The code the last process returned; failedToOpenDialog, which no process returns, when its
        ports did not open. */
    MidiCommunicationResult getLastResultCode() const noexcept { return lastResultCode; }

private:
    static bool openPortsAfterAnyScan(MidiDeviceManager& manager);
    void processChanged() override;
    void threadFinished() override;

    ProgressCallback callback;
    MidiCommunicationProcess* runningProcess = nullptr;
    MidiCommunicationThread* runningThread = nullptr;
    bool finished = false;
    MidiCommunicationResult lastResultCode = MidiCommunicationResult::noError;
};
} // namespace solmira::midi
