#include "midi/communication/CurrentProgramTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
MidiCommunicationResult CurrentProgramTransmitter::transmit(const data::ProgramData& program)
{
    // Sends the record as a current program dump, then waits up to currentDataTimeoutMs for a
    // DataLoadCompleted reply; nakOnWrite is the code for a refusal.
    return exchange(
        getGenerator().makeCurrentProgramDump(blockOf(program.getRecord())),
        {MessageKind::DataLoadCompleted, currentDataTimeoutMs, MidiCommunicationResult::nakOnWrite, std::nullopt});
}
} // namespace solmira::midi
