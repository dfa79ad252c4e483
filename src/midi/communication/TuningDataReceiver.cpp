/*
 * Implements the tuning request once for both tuning types: TuningMessages picks the request
 * builder and the answer kind for each type, and the two explicit instantiations at the end supply
 * the code the header declares extern.
 */
#include "midi/communication/TuningDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuningMessages.h"

namespace solmira::midi
{
template <class Tuning> MidiCommunicationResult TuningDataReceiver<Tuning>::receive(int number)
{
    AnalyzedInformation answer;
    const auto code = exchange(
        TuningMessages<Tuning>::request(getGenerator(), number),
        {TuningMessages<Tuning>::dump, receiveTimeoutMs, MidiCommunicationResult::nakOnReceive, std::nullopt}, answer);
    // On any other code the kept tuning is left untouched.
    if (code == MidiCommunicationResult::noError)
        tuning.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}

// Only these two types are instantiated; a Tuning without a TuningMessages specialisation would
// not compile here.
template class TuningDataReceiver<data::TuneScaleData>;
template class TuningDataReceiver<data::TuneOctData>;
} // namespace solmira::midi
