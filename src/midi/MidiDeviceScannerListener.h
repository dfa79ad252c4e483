#pragma once

namespace solmira::midi
{
/** Hears when a device scan has ended. */
class MidiDeviceScannerListener
{
public:
    virtual ~MidiDeviceScannerListener() = default;

    /** Called on the message thread once the scan's ports are closed again. */
    virtual void midiDeviceScanFinished() = 0;
};
} // namespace solmira::midi
