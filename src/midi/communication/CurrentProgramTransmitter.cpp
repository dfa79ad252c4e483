#include "midi/communication/CurrentProgramTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int CurrentProgramTransmitter::transmit(const data::ProgramData& program)
{
    return exchange(getGenerator().makeCurrentProgramDump(blockOf(program.getRecord())),
                    {MessageKind::DataLoadCompleted, currentDataTimeoutMs, MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace solmira::midi
