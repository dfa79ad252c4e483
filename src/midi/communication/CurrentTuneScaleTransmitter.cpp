#include "midi/communication/CurrentTuneScaleTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int CurrentTuneScaleTransmitter::transmit(const x40718_data::TuneScaleData& scale)
{
    return exchange(
        getGenerator().makeCurrentTuneScaleDump(blockOf(scale.getRecord())),
        {MessageKind::DataLoadCompleted, currentDataTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace x40718_midi
