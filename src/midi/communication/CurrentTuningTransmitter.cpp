#include "midi/communication/CurrentTuningTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuningMessages.h"

namespace solmira::midi
{
template <class Tuning> int CurrentTuningTransmitter<Tuning>::transmit(const Tuning& tuning)
{
    return exchange(
        TuningMessages<Tuning>::current(getGenerator(), blockOf(tuning.getRecord())),
        {MessageKind::DataLoadCompleted, currentDataTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}

template class CurrentTuningTransmitter<data::TuneScaleData>;
template class CurrentTuningTransmitter<data::TuneOctData>;
} // namespace solmira::midi
