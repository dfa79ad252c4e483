/*
 * Builds a program dump from the record for slot number and waits up to writeTimeoutMs for the
 * data-load-completed answer; a data load error becomes nakOnWrite.
 */
#include "midi/communication/ProgramDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
MidiCommunicationResult ProgramDataTransmitter::transmit(int number, const data::ProgramData& program)
{
    return exchange(
        getGenerator().makeProgramDump(number, blockOf(program.getRecord())),
        {MessageKind::DataLoadCompleted, writeTimeoutMs, MidiCommunicationResult::nakOnWrite, std::nullopt});
}
} // namespace solmira::midi
