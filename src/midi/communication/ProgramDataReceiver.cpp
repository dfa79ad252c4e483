#include "midi/communication/ProgramDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int ProgramDataReceiver::receive(int number)
{
    AnalyzedInformation answer;
    const auto code =
        exchange(getGenerator().makeProgramDumpRequest(number),
                 {MessageKind::ProgramDump, receiveTimeoutMs, MidiCommunicationResult::nakOnReceive, -1}, answer);
    if (code == MidiCommunicationResult::noError)
        program.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}
} // namespace solmira::midi
