/*
 * Sends the scale record as the dump for user scale number and waits up to writeTimeoutMs for data
 * load completed; a data load error becomes nakOnWrite.
 */
#include "midi/communication/TuneScaleDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int TuneScaleDataTransmitter::transmit(int number, const data::TuneScaleData& scale)
{
    return exchange(getGenerator().makeTuneScaleDump(number, blockOf(scale.getRecord())),
                    {MessageKind::DataLoadCompleted, writeTimeoutMs, MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace solmira::midi
