#include "midi/communication/TuneScaleDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int TuneScaleDataReceiver::receive(int number)
{
    AnalyzedInformation answer;
    const auto code = exchange(
        getGenerator().makeTuneScaleDumpRequest(number),
        {MessageKind::TuneScaleDump, receiveTimeoutMs, midi::MidiCommunicationResult::nakOnReceive, -1}, answer);
    if (code == midi::MidiCommunicationResult::noError)
        scale.setRecord(answer.payload.getData(), answer.payload.getSize());
    return code;
}
} // namespace x40718_midi
