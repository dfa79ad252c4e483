/*
 * Requests user octave tuning number and copies the payload of the tune-octave dump answer into
 * the kept record only when the exchange ends with noError; a data load error becomes
 * nakOnReceive.
 */
#include "midi/communication/TuneOctDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int TuneOctDataReceiver::receive(int number)
{
    AnalyzedInformation answer;
    const auto code =
        exchange(getGenerator().makeTuneOctDumpRequest(number),
                 {MessageKind::TuneOctDump, receiveTimeoutMs, MidiCommunicationResult::nakOnReceive, -1}, answer);
    if (code == MidiCommunicationResult::noError)
        octave.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}
} // namespace solmira::midi
