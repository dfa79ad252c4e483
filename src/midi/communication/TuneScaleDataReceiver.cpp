/*
 * Requests user scale tuning number and copies the payload of the tune-scale dump answer into the
 * kept record only when the exchange ends with noError; a data load error becomes nakOnReceive.
 */
#include "midi/communication/TuneScaleDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int TuneScaleDataReceiver::receive(int number)
{
    AnalyzedInformation answer;
    const auto code =
        exchange(getGenerator().makeTuneScaleDumpRequest(number),
                 {MessageKind::TuneScaleDump, receiveTimeoutMs, MidiCommunicationResult::nakOnReceive, -1}, answer);
    if (code == MidiCommunicationResult::noError)
        scale.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}
} // namespace solmira::midi
