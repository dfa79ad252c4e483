/*
 * Receives one scale tuning by asking the device for its channel and then fetching the tuning with
 * that number on it. Codes from either step are returned as they are, with no finishWithTexts and
 * no status text, and destination changes only on noError.
 */
#include "midi/transfer/ReceiveTuneScaleProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuneScaleDataReceiver.h"

namespace solmira::midi
{
using namespace MidiCommunicationResult;

juce::String ReceiveTuneScaleProcess::getTitle() const
{
    return localisation::getLocalisedString("ConnectionReceiveTuneScaleTitle");
}

int ReceiveTuneScaleProcess::execute()
{
    int channel = 0;
    {
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != noError)
            return code;
        channel = inquiry.getDeviceChannel();
    }

    TuneScaleDataReceiver task(channel);
    const auto code = task.receive(number);
    if (code == noError)
        destination = task.getTuneScale();
    return code;
}
} // namespace solmira::midi
