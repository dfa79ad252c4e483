#include "midi/communication/TuneOctDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int TuneOctDataTransmitter::transmit(int number, const x40718_data::TuneOctData& octave)
{
    return exchange(getGenerator().makeTuneOctDump(number, blockOf(octave.getRecord())),
                    {MessageKind::DataLoadCompleted, writeTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace x40718_midi
