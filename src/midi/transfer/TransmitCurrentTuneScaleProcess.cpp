/*
 * Sends one scale tuning to the instrument's current tuning. The status text is set first and a
 * device inquiry yields the channel. A CurrentTuneScaleTransmitter built for that channel then
 * sends the data once, and any failing code gets its texts through finishWithTexts.
 */
#include "midi/transfer/TransmitCurrentTuneScaleProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/CurrentTuneScaleTransmitter.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
using namespace MidiCommunicationResult;

juce::String TransmitCurrentTuneScaleProcess::getTitle() const
{
    return localisation::getLocalisedString("ConnectionTransmitCurrentTuneScaleTitle");
}

int TransmitCurrentTuneScaleProcess::execute()
{
    beginWithStatus("CommunicationProcessTransmitCurrentTuneScale");
    int channel = 0;
    {
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != noError)
            return finishWithTexts(code);
        channel = inquiry.getDeviceChannel();
    }

    CurrentTuneScaleTransmitter task(channel);
    const auto code = task.transmit(source);
    return code == noError ? code : finishWithTexts(code);
}
} // namespace solmira::midi
