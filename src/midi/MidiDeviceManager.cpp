/*
 * Keeps the MIDI ports to the instrument open and reopens them once they are no longer trusted.
 * openPorts() compares the back ends' graph-change count with the one stored at opening, and
 * reacts to portsInDoubt. In automatic mode it relies on a scan, which startScan() starts and
 * midiDeviceScanFinished() ends by marking it complete. Listeners hear deviceLinkChanged on every
 * scan start and end, and on every actual open and close.
 */
#include "midi/MidiDeviceManager.h"

#include "midi/port/MidiBackEndList.h"

namespace solmira::midi
{
bool deviceScanInProgress = false;

MidiDeviceManager::MidiDeviceManager()
{
    // The receive thread runs for the manager's whole life; the destructor closes the ports before
    // stopping it.
    port.start("MidiDevice");
    scanner.addListener(this);
}

MidiDeviceManager::~MidiDeviceManager()
{
    scanner.removeListener(this);
    closePorts();
    port.stop();
}

void MidiDeviceManager::startScan()
{
    // Clearing doubt here lets the next openPorts() use this scan's result instead of starting yet
    // another scan.
    portsInDoubt = false;
    scanCompleted = false;
    deviceScanInProgress = true;
    scanner.startScanning(familyCode, memberCode);
    tellLinkChanged();
}

void MidiDeviceManager::searchAgain()
{
    closePorts();
    // autoScan is read only here and in openPorts(), so a change of mode takes effect at such a
    // call.
    if (autoScan)
        startScan();
    else
        openPorts();
}

void MidiDeviceManager::midiDeviceScanFinished()
{
    deviceScanInProgress = false;
    scanCompleted = true;
    callListeners([](MidiDeviceManagerListener& listener) { listener.deviceScanFinished(); });
    tellLinkChanged();
}

void MidiDeviceManager::tellLinkChanged()
{
    callListeners([](MidiDeviceManagerListener& listener) { listener.deviceLinkChanged(); });
}

bool MidiDeviceManager::isDeviceFound() const
{
    return autoScan ? scanner.isFound() : true;
}

int MidiDeviceManager::getInDeviceIndex() const
{
    // Before a scan has ended, the scanner's indices are not used and -1 is reported.
    if (autoScan)
        return scanCompleted ? scanner.getFoundInIndex() : -1;
    // The name is looked up in the current list on each call, so a port that has disappeared gives
    // -1.
    return MidiBackEndList::getDefault()->getInputNames().indexOf(inPortName);
}

int MidiDeviceManager::getOutDeviceIndex() const
{
    if (autoScan)
        return scanCompleted ? scanner.getFoundOutIndex() : -1;
    return MidiBackEndList::getDefault()->getOutputNames().indexOf(outPortName);
}

bool MidiDeviceManager::openPorts()
{
    const auto graphChanges = MidiBackEndList::getDefault()->getGraphChanges();
    // closePorts() leaves portsInDoubt as it was; setting it here makes sure the automatic branch
    // below rescans even when only the graph count changed.
    if (portsOpen && (portsInDoubt || graphChanges != graphChangesAtOpen))
    {
        closePorts();
        portsInDoubt = true;
    }
    if (portsOpen)
        return true;

    if (autoScan)
    {
        // After a timed-out transfer, for example, this call starts a scan and returns false. Once
        // the scan has finished, the next call finds portsInDoubt cleared by startScan() and opens
        // the found ports.
        if (!scanCompleted || portsInDoubt)
        {
            startScan();
            return false;
        }
        const auto inIndex = scanner.getFoundInIndex();
        const auto outIndex = scanner.getFoundOutIndex();
        // Not found, or gone since: the next transfer searches again.
        portsInDoubt = true;
        if (inIndex < 0 || outIndex < 0 || !port.openInput(inIndex))
            return false;
        if (!port.openOutput(outIndex))
        {
            // An input opened without its output is closed again, so that portsOpen stays false
            // and matches the ports.
            port.closeInput();
            return false;
        }
    }
    else
    {
        if (!port.openInputByName(inPortName))
            return false;
        if (!port.openOutputByName(outPortName))
        {
            port.closeInput();
            return false;
        }
    }

    // The graph count is recorded only after a full open, and later calls compare against it.
    portsOpen = true;
    portsInDoubt = false;
    graphChangesAtOpen = graphChanges;
    tellLinkChanged();
    return true;
}

void MidiDeviceManager::closePorts()
{
    // On ports that are already closed this does nothing, and no listener is told.
    if (!portsOpen)
        return;
    port.removeAllListeners();
    port.closeInput();
    port.closeOutput();
    portsOpen = false;
    tellLinkChanged();
}
} // namespace solmira::midi
