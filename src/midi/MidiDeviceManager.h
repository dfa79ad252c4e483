#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "midi/MidiDeviceManagerListener.h"
#include "midi/MidiDeviceScanner.h"
#include "midi/MidiPort.h"

#include <juce_events/juce_events.h>

#include <atomic>

namespace solmira::midi
{
/** True from the start of a device scan until the device manager has ended it; the quit check
    refuses to quit meanwhile. Message thread only. */
extern bool deviceScanInProgress;

/** Knows which MIDI ports lead to the instrument and owns the one port every transfer runs through.

    In automatic mode the ports are those a device scan found; in manual mode those named by the
    preferences. They are opened by the first transfer, or by the program after a scan, and then
    stay open while they work; changing the mode or the names later does not touch them until
    searchAgain(). When they may have
   lost the instrument (its ports came and went, the service restarted, a transfer timed out, or the last scan found
   nothing) the next openPorts() closes them and opens them afresh, in automatic mode after a new scan. Nothing is
   watched meanwhile: the check costs a number compared per transfer.

    Every operation belongs to the message thread, except getPort() and getFamilyCode(), which the
    communication thread also uses once the manager exists.
*/
class MidiDeviceManager : public base::Singleton<MidiDeviceManager>,
                          public base::ListenerHolder<MidiDeviceManagerListener>,
                          private MidiDeviceScannerListener,
                          public juce::DeletedAtShutdown
{
public:
    /** Creates the port and starts its receive thread. */
    MidiDeviceManager();

    /** Closes the ports, stops the port's receive thread and any running scan. */
    ~MidiDeviceManager() override;

    /** The instrument's family code that scans and system-exclusive messages use; -1 until set. */
    void setFamilyCode(int code) noexcept { familyCode = code; }
    int getFamilyCode() const noexcept { return familyCode; }

    /** The member code that scans look for; -1 matches every member. */
    int getMemberCode() const noexcept { return memberCode; }

    void setAutoScan(bool shouldScan) noexcept { autoScan = shouldScan; }
    bool isAutoScan() const noexcept { return autoScan; }

    /** The port names used in manual mode. */
    void setInPortName(const juce::String& name) { inPortName = name; }
    void setOutPortName(const juce::String& name) { outPortName = name; }

    /** Starts a device scan for the family and member codes and sets deviceScanInProgress. */
    void startScan();

    /** Closes the ports and looks for the instrument afresh: a scan in automatic mode, the named
        ports opened in manual mode. */
    void searchAgain();
    /** True once a scan has ended, false again while the next one runs. */
    bool isScanCompleted() const noexcept { return scanCompleted; }

    /** Automatic mode: whether the scan found the instrument. Manual mode: always true. */
    bool isDeviceFound() const;

    /** Automatic mode: the device index the last completed scan found, else -1. Manual mode: the
        index of the named port in the current device list (exact name), or -1 when absent. */
    int getInDeviceIndex() const;
    int getOutDeviceIndex() const;

    /** Opens the instrument's ports unless they are open and still trusted (see above). In
        automatic mode before any scan has ended, or when the ports are to be searched again,
        starts a scan and returns false; deviceScanInProgress then tells that a call after the
        scan may succeed. False when the ports are unknown or cannot both be opened; an input
        opened without its output is closed again. */
    bool openPorts();

    /** Tells that a transfer on the ports timed out: the next openPorts() opens them afresh
        (searching again in automatic mode). */
    void transferTimedOut() noexcept { portsInDoubt = true; }

    /** Removes every listener from the port and closes its input, then its output. */
    void closePorts();

    bool arePortsOpen() const noexcept { return portsOpen; }

    /** The port the transfers register on and send through. */
    MidiPort& getPort() noexcept { return port; }

    /** Whether a transfer may go ahead on the chosen ports. Linux reports no manufacturer or product
        identifiers for a port, so there is no driver to tell apart: the check always passes. */
    bool checkUsbMidiDriver() const noexcept { return true; }

private:
    void midiDeviceScanFinished() override;
    void tellLinkChanged();

    MidiDeviceScanner scanner;
    MidiPort port;
    std::atomic<int> familyCode{-1};
    const int memberCode = -1;
    bool portsOpen = false;
    /** The ports may lead nowhere: reopen them (after a scan in automatic mode) before the next use. */
    bool portsInDoubt = false;
    /** The back ends' graph changes when the ports were opened. */
    std::uint64_t graphChangesAtOpen = 0;
    bool autoScan = true;
    bool scanCompleted = false;
    juce::String inPortName;
    juce::String outPortName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiDeviceManager)
};
} // namespace solmira::midi
