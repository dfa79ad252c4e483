#pragma once

namespace solmira::midi
{
/** Hears of the device manager's scans. */
class MidiDeviceManagerListener
{
public:
    virtual ~MidiDeviceManagerListener() = default;

    /** Called on the message thread when a scan has ended, after deviceScanInProgress was cleared. */
    virtual void deviceScanFinished() {}
};
} // namespace solmira::midi
