/*
 * Sends the octave record as the dump for user octave number and waits up to writeTimeoutMs for
 * data load completed; a data load error becomes nakOnWrite.
 */
#include "midi/communication/TuneOctDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int TuneOctDataTransmitter::transmit(int number, const data::TuneOctData& octave)
{
    return exchange(getGenerator().makeTuneOctDump(number, blockOf(octave.getRecord())),
                    {MessageKind::DataLoadCompleted, writeTimeoutMs, MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace solmira::midi
