/*
 * Sends a scale or octave tuning to the current tuning, with TuningMessages choosing the dump for
 * each tuning type.
 */
#include "midi/communication/CurrentTuningTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuningMessages.h"

namespace solmira::midi
{
template <class Tuning> MidiCommunicationResult CurrentTuningTransmitter<Tuning>::transmit(const Tuning& tuning)
{
    // The same wait as for the other current dumps: DataLoadCompleted within currentDataTimeoutMs,
    // nakOnWrite on refusal.
    return exchange(
        TuningMessages<Tuning>::current(getGenerator(), blockOf(tuning.getRecord())),
        {MessageKind::DataLoadCompleted, currentDataTimeoutMs, MidiCommunicationResult::nakOnWrite, std::nullopt});
}

// These two instantiations match the extern declarations in the header, so other files link to
// them while the template body stays here.
template class CurrentTuningTransmitter<data::TuneScaleData>;
template class CurrentTuningTransmitter<data::TuneOctData>;
} // namespace solmira::midi
