#include "midi/communication/ProgramDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int ProgramDataTransmitter::transmit(int number, const x40718_data::ProgramData& program)
{
    return exchange(getGenerator().makeProgramDump(number, blockOf(program.getRecord())),
                    {MessageKind::DataLoadCompleted, writeTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace x40718_midi
