/*
 * Requests one program dump and copies the answer's payload into the kept program record only when
 * the exchange ends with noError; otherwise the record stays as it was.
 */
#include "midi/communication/ProgramDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
MidiCommunicationResult ProgramDataReceiver::receive(int number)
{
    AnalyzedInformation answer;
    // Without a user content error code, only a program dump, a garbled message, a data load error
    // (nakOnReceive) or the time-out ends the wait.
    const auto code = exchange(
        getGenerator().makeProgramDumpRequest(number),
        {MessageKind::ProgramDump, receiveTimeoutMs, MidiCommunicationResult::nakOnReceive, std::nullopt}, answer);
    if (code == MidiCommunicationResult::noError)
        program.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}
} // namespace solmira::midi
