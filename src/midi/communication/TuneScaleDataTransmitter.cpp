#include "midi/communication/TuneScaleDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int TuneScaleDataTransmitter::transmit(int number, const x40718_data::TuneScaleData& scale)
{
    return exchange(getGenerator().makeTuneScaleDump(number, blockOf(scale.getRecord())),
                    {MessageKind::DataLoadCompleted, writeTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace x40718_midi
