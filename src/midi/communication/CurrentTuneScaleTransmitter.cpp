/*
 * Sends a scale tuning's record as a current tuning dump and waits for the instrument's load
 * confirmation, returning the code as an int.
 */
#include "midi/communication/CurrentTuneScaleTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int CurrentTuneScaleTransmitter::transmit(const data::TuneScaleData& scale)
{
    // The wait expects DataLoadCompleted within currentDataTimeoutMs, with nakOnWrite as the
    // refusal code.
    return exchange(getGenerator().makeCurrentTuneScaleDump(blockOf(scale.getRecord())),
                    {MessageKind::DataLoadCompleted, currentDataTimeoutMs, MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace solmira::midi
