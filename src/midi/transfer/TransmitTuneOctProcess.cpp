/*
 * Stores one user octave tuning in slot number: a device inquiry gives the channel, then a
 * TuneOctDataTransmitter for that channel sends the data.
 */
#include "midi/transfer/TransmitTuneOctProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuneOctDataTransmitter.h"

namespace solmira::midi
{
using namespace MidiCommunicationResult;

juce::String TransmitTuneOctProcess::getTitle() const
{
    return localisation::getLocalisedString("ConnectionWriteTuneOctTitle");
}

int TransmitTuneOctProcess::execute()
{
    int channel = 0;
    {
        DeviceInquiry inquiry;
        // Failures return their bare code; no status or failure texts are ever set.
        if (const auto code = inquiry.execute(); code != noError)
            return code;
        channel = inquiry.getDeviceChannel();
    }

    TuneOctDataTransmitter task(channel);
    return task.transmit(number, source);
}
} // namespace solmira::midi
