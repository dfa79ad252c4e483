#include "midi/communication/ProgramDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int ProgramDataReceiver::receive(int number)
{
    AnalyzedInformation answer;
    const auto code =
        exchange(getGenerator().makeProgramDumpRequest(number),
                 {MessageKind::ProgramDump, receiveTimeoutMs, midi::MidiCommunicationResult::nakOnReceive, -1}, answer);
    if (code == midi::MidiCommunicationResult::noError)
        program.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}
} // namespace x40718_midi
