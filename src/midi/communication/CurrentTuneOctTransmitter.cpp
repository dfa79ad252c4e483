#include "midi/communication/CurrentTuneOctTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int CurrentTuneOctTransmitter::transmit(const x40718_data::TuneOctData& octave)
{
    return exchange(
        getGenerator().makeCurrentTuneOctDump(blockOf(octave.getRecord())),
        {MessageKind::DataLoadCompleted, currentDataTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace x40718_midi
