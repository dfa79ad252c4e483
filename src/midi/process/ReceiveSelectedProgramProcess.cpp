/*
 * Asks the instrument for its channel with a device inquiry, then fetches each selected program
 * number in turn into the destination and reports progress. The first error ends the process with
 * that code, and a cancel ends it after the current program.
 */
#include "midi/process/ReceiveSelectedProgramProcess.h"

#include "localisation/CQTVResource.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/ProgramDataReceiver.h"

namespace x40718_midi
{
using namespace midi::MidiCommunicationResult;

juce::String ReceiveSelectedProgramProcess::getTitle() const
{
    return getLocalisedString("ConnectionReceiveSelectedProgramTitle");
}

int ReceiveSelectedProgramProcess::execute()
{
    beginWithStatus("CommunicationProcessReceiveSelectedProgram");
    int channel = 0;
    {
        // Scoped so the inquiry is destroyed before the program receiver is built.
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != noError)
            return finishWithTexts(code);
        channel = inquiry.getDeviceChannel();
    }

    ProgramDataReceiver receiver(channel);
    const auto count = numbers.size();
    for (std::size_t j = 0; j < count && !isCancelled(); ++j)
    {
        if (const auto code = receiver.receive(numbers[j]); code != noError)
            return finishWithTexts(code);
        // Programs received before an error or a cancel remain stored in the destination.
        destination.program(numbers[j]) = receiver.getProgram();
        // Set after program j, so with four numbers progress reads 0, 0.25, 0.5 and 0.75.
        setProgress((float) j / (float) count);
    }
    return isCancelled() ? finishCancelled() : noError;
}
} // namespace x40718_midi
