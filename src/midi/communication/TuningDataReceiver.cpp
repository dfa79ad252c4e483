#include "midi/communication/TuningDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuningMessages.h"

namespace solmira::midi
{
template <class Tuning> int TuningDataReceiver<Tuning>::receive(int number)
{
    AnalyzedInformation answer;
    const auto code = exchange(
        TuningMessages<Tuning>::request(getGenerator(), number),
        {TuningMessages<Tuning>::dump, receiveTimeoutMs, midi::MidiCommunicationResult::nakOnReceive, -1}, answer);
    if (code == midi::MidiCommunicationResult::noError)
        tuning.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}

template class TuningDataReceiver<data::TuneScaleData>;
template class TuningDataReceiver<data::TuneOctData>;
} // namespace solmira::midi
