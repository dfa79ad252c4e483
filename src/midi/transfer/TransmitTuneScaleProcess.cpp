/*
 * Stores one user scale tuning in slot number: a device inquiry gives the channel, then a
 * TuneScaleDataTransmitter for that channel sends the data.
 */
#include "midi/transfer/TransmitTuneScaleProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuneScaleDataTransmitter.h"

namespace solmira::midi
{
using namespace MidiCommunicationResult;

juce::String TransmitTuneScaleProcess::getTitle() const
{
    return localisation::getLocalisedString("ConnectionWriteTuneScaleTitle");
}

int TransmitTuneScaleProcess::execute()
{
    int channel = 0;
    {
        DeviceInquiry inquiry;
        // Failures return their bare code; no status or failure texts are ever set.
        if (const auto code = inquiry.execute(); code != noError)
            return code;
        channel = inquiry.getDeviceChannel();
    }

    TuneScaleDataTransmitter task(channel);
    return task.transmit(number, source);
}
} // namespace solmira::midi
