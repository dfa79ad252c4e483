/*
 * Receives one octave tuning: a device inquiry learns the instrument's channel, then a receiver
 * fetches the numbered tuning on it. A failure in either step goes through finishWithTexts, and
 * destination is assigned only after noError.
 */
#include "midi/transfer/ReceiveTuneOctProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuneOctDataReceiver.h"

namespace solmira::midi
{
using namespace MidiCommunicationResult;

juce::String ReceiveTuneOctProcess::getTitle() const
{
    return localisation::getLocalisedString("ConnectionReceiveTuneOctTitle");
}

int ReceiveTuneOctProcess::execute()
{
    beginWithStatus("CommunicationProcessReceiveSelectedOctave");
    int channel = 0;
    {
        // The inquiry lives in its own block, so it is gone before the receiver is made.
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != noError)
            return finishWithTexts(code);
        channel = inquiry.getDeviceChannel();
    }

    TuneOctDataReceiver task(channel);
    const auto code = task.receive(number);
    if (code != noError)
        return finishWithTexts(code);
    destination = task.getTuneOct();
    return noError;
}
} // namespace solmira::midi
