#include "midi/transfer/TransmitCurrentTuneScaleProcess.h"

#include "localisation/CQTVResource.h"
#include "midi/communication/CurrentTuneScaleTransmitter.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
using namespace midi::MidiCommunicationResult;

juce::String TransmitCurrentTuneScaleProcess::getTitle() const
{
    return getLocalisedString("ConnectionTransmitCurrentTuneScaleTitle");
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
} // namespace x40718_midi
