/*
 * Requests the live set block and keeps the reply payload as the record, topped up to full size.
 */
#include "midi/communication/LiveSetDataReceiver.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
MidiCommunicationResult LiveSetDataReceiver::receive()
{
    AnalyzedInformation answer;
    const auto code = exchange(
        getGenerator().makeLiveSetDumpRequest(),
        {MessageKind::LiveSetDump, receiveTimeoutMs, MidiCommunicationResult::nakOnReceive, std::nullopt}, answer);
    if (code == MidiCommunicationResult::noError)
    {
        record = answer.payload;
        // A shorter payload is zero-filled up to liveSetRecordSize; a longer one is kept
        // unchanged; on any error the previous record stays.
        if (record.getSize() < SysExFormat::liveSetRecordSize)
            record.setSize(SysExFormat::liveSetRecordSize, true);
    }
    return code;
}
} // namespace solmira::midi
