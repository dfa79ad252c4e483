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

int TransferProcess::execute()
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

int TransferProcess::fail(int code)
{
    return description.statusId != nullptr ? finishWithTexts(code) : code;
}
} // namespace solmira::midi
