/*
 * Stores either tuning type: TuningMessages<Tuning>::store builds the numbered dump, and the
 * exchange waits up to writeTimeoutMs for data load completed, turning a data load error into
 * nakOnWrite.
 */
#include "midi/communication/TuningDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuningMessages.h"

namespace solmira::midi
{
template <class Tuning>
MidiCommunicationResult TuningDataTransmitter<Tuning>::transmit(int number, const Tuning& tuning)
{
    return exchange(
        TuningMessages<Tuning>::store(getGenerator(), number, blockOf(tuning.getRecord())),
        {MessageKind::DataLoadCompleted, writeTimeoutMs, MidiCommunicationResult::nakOnWrite, std::nullopt});
}

// These instantiations are what the extern declarations in the header link against.
template class TuningDataTransmitter<data::TuneScaleData>;
template class TuningDataTransmitter<data::TuneOctData>;
} // namespace solmira::midi
