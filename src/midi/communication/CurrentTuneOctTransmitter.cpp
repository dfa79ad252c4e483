/*
 * Sends an octave tuning's record as a current tuning dump and waits for the instrument's load
 * confirmation, returning the code as an int.
 */
#include "midi/communication/CurrentTuneOctTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int CurrentTuneOctTransmitter::transmit(const data::TuneOctData& octave)
{
    // The wait expects DataLoadCompleted within currentDataTimeoutMs, with nakOnWrite as the
    // refusal code.
    return exchange(getGenerator().makeCurrentTuneOctDump(blockOf(octave.getRecord())),
                    {MessageKind::DataLoadCompleted, currentDataTimeoutMs, MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace solmira::midi
