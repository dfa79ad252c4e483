/*
 * Runs every transfer process in one order: the status text when there is one, then a device
 * inquiry, then the subclass's run with the channel and user-unit flag the inquiry reported. An
 * inquiry failure ends the process before run, passing through fail.
 */
#include "midi/transfer/TransferProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
juce::String TransferProcess::getTitle() const
{
    return localisation::getLocalisedString(description.titleId);
}

MidiCommunicationResult TransferProcess::execute()
{
    if (description.statusId != nullptr)
        beginWithStatus(description.statusId);

    Instrument instrument{};
    {
        // The inquiry stops listening before the other tasks of the process start.
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != MidiCommunicationResult::noError)
            return fail(code);
        instrument = {inquiry.getDeviceChannel(), inquiry.predatesUserUnits()};
    }
    return run(instrument);
}

MidiCommunicationResult TransferProcess::fail(MidiCommunicationResult code)
{
    // Without a status id the code comes back untouched and no texts are set.
    return description.statusId != nullptr ? finishWithTexts(code) : code;
}
} // namespace solmira::midi
