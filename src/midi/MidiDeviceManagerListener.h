#pragma once

namespace solmira::midi
{
/** Hears of the device manager's scans and ports. */
class MidiDeviceManagerListener
{
public:
    virtual ~MidiDeviceManagerListener() = default;
    /** Called on the message thread when a scan has ended, after deviceScanInProgress was cleared. */
    virtual void deviceScanFinished() {}
    /** Called on the message thread when a scan started or ended, or the ports opened or closed. */
    virtual void deviceLinkChanged() {}
};
} // namespace solmira::midi
