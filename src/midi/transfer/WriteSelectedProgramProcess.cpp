#include "midi/transfer/WriteSelectedProgramProcess.h"

#include "localisation/LocalisationTable.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/ProgramDataTransmitter.h"

namespace solmira::midi
{
using namespace MidiCommunicationResult;

juce::String WriteSelectedProgramProcess::getTitle() const
{
    return localisation::getLocalisedString("ConnectionWriteSelectedProgramTitle");
}

int WriteSelectedProgramProcess::execute()
{
    beginWithStatus("CommunicationProcessWriteSelectedProgram");
    int channel = 0;
    {
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != noError)
            return finishWithTexts(code);
        channel = inquiry.getDeviceChannel();
    }

    ProgramDataTransmitter transmitter(channel);
    const auto count = numbers.size();
    for (std::size_t i = 0; i < count && !isCancelled(); ++i)
    {
        if (const auto code = transmitter.transmit(numbers[i], source.program(numbers[i])); code != noError)
            return finishWithTexts(code);
        setProgress((float) i / (float) count);
    }
    return isCancelled() ? finishCancelled() : noError;
}
} // namespace solmira::midi
