#include "midi/transfer/ReceiveSelectedProgramProcess.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/ProgramDataReceiver.h"

namespace solmira::midi
{
MidiCommunicationResult ReceiveSelectedProgramProcess::run(const Instrument& instrument)
{
    // The programs are kept apart and handed over once all have arrived, so a failed or cancelled
    // reception leaves the caller's library as it was.
    std::vector<data::ProgramData> received;
    ProgramDataReceiver receiver(instrument.channel);
    const auto count = numbers.size();
    received.reserve(count);
    for (std::size_t j = 0; j < count && !isCancelled(); ++j)
    {
        if (const auto code = receiver.receive(numbers[j]); code != MidiCommunicationResult::noError)
            return finishWithTexts(code);
        received.push_back(receiver.getProgram());
        setProgress((float) j / (float) count);
    }
    if (isCancelled())
        return finishCancelled();

    for (std::size_t j = 0; j < count; ++j)
        destination.program(numbers[j]) = received[j];
    return MidiCommunicationResult::noError;
}
} // namespace solmira::midi
