/*
 * Sends each numbered program of the library into the instrument slot with the same number, in the
 * order of numbers, stopping at the first failure or cancel.
 */
#include "midi/transfer/WriteSelectedProgramProcess.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/ProgramDataTransmitter.h"

namespace solmira::midi
{
MidiCommunicationResult WriteSelectedProgramProcess::run(const Instrument& instrument)
{
    ProgramDataTransmitter transmitter(instrument.channel);
    const auto count = numbers.size();
    for (std::size_t i = 0; i < count && !isCancelled(); ++i)
    {
        if (const auto code = transmitter.transmit(numbers[i], source.program(numbers[i]));
            code != MidiCommunicationResult::noError)
            return finishWithTexts(code);
        setProgress((float) i / (float) count);
    }
    // An empty list sends nothing and returns noError unless a cancel was requested.
    return isCancelled() ? finishCancelled() : MidiCommunicationResult::noError;
}
} // namespace solmira::midi
