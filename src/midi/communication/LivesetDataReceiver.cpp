/*
 * Requests the live set block, returning the code as an int, and keeps the payload as the record,
 * topped up to full size.
 */
#include "midi/communication/LivesetDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int LivesetDataReceiver::receive()
{
    AnalyzedInformation answer;
    const auto code =
        exchange(getGenerator().makeLivesetDumpRequest(),
                 {MessageKind::LivesetDump, receiveTimeoutMs, midi::MidiCommunicationResult::nakOnReceive, -1}, answer);
    if (code == midi::MidiCommunicationResult::noError)
    {
        record = answer.payload;
        // A shorter payload is zero-filled up to livesetRecordSize; on any error the previous
        // record stays.
        if (record.getSize() < SysExFormat::livesetRecordSize)
            record.setSize(SysExFormat::livesetRecordSize, true);
    }
    return code;
}
} // namespace x40718_midi
