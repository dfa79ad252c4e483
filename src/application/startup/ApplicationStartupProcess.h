#pragma once

#include "midi/MidiDeviceManagerListener.h"

#include <juce_events/juce_events.h>

namespace solmira::application
{
/** The deferred step of start-up: shows the preset window when the user left it open, scans for
    the instrument and then receives its memory, unless a file named on the command line was
    opened. The reception runs only when the scan found the instrument (or at once when the ports
    are set by hand), so a first start without an instrument opens quietly. Runs at most once.
    Message thread only.
*/
class ApplicationStartupProcess : public midi::MidiDeviceManagerListener, public juce::AsyncUpdater
{
public:
    /** What the step asks of the user interface. */
    class Host
    {
    public:
        virtual ~Host() = default;
        /** Shows the preset window and brings the main window to the front with keyboard focus. */
        virtual void showPresetWindow() = 0;
        /** Receives the library and then the user data from the instrument, as the two commands do. */
        virtual void receiveInstrumentMemory() = 0;
    };

    /** Registers with the device manager (creating it); host must outlive the process. */
    explicit ApplicationStartupProcess(Host& host);
    ~ApplicationStartupProcess() override;

    /** The first half: preset window, then a scan (or the second half at once without scanning). */
    void start();

    /** A library or program file was opened: no automatic reception. */
    void markFileOpened() noexcept { suppressAutoReceive = true; }

    void deviceScanFinished() override;

    /** The second half: the automatic reception, then finished. */
    void handleAsyncUpdate() override;

    bool isFinished() const noexcept { return finished; }
    bool isScanFinished() const noexcept { return scanFinished; }

private:
    Host& host;
    bool suppressAutoReceive = false;
    bool scanFinished = false;
    bool finished = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ApplicationStartupProcess)
};
} // namespace solmira::application
