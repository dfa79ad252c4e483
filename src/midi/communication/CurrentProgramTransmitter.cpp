#include "midi/communication/CurrentProgramTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int CurrentProgramTransmitter::transmit(const x40718_data::ProgramData& program)
{
    return exchange(
        getGenerator().makeCurrentProgramDump(blockOf(program.getRecord())),
        {MessageKind::DataLoadCompleted, currentDataTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace x40718_midi
