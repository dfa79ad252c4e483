/*
 * Sends one program to the instrument's current program. The status text is set first and a device
 * inquiry yields the channel. A CurrentProgramTransmitter built for that channel then sends the
 * data once, and any failing code gets its texts through finishWithTexts.
 */
#include "midi/transfer/TransmitCurrentProgramProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/CurrentProgramTransmitter.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
using namespace MidiCommunicationResult;

juce::String TransmitCurrentProgramProcess::getTitle() const
{
    return localisation::getLocalisedString("ConnectionTransmitCurrentProgramTitle");
}

int TransmitCurrentProgramProcess::execute()
{
    beginWithStatus("CommunicationProcessTransmitCurrentProgram");
    int channel = 0;
    {
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != noError)
            return finishWithTexts(code);
        channel = inquiry.getDeviceChannel();
    }

    CurrentProgramTransmitter task(channel);
    const auto code = task.transmit(source);
    return code == noError ? code : finishWithTexts(code);
}
} // namespace solmira::midi
