/*
 * Stores a live set block on the instrument and waits for its load confirmation.
 */
#include "midi/communication/LiveSetDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
MidiCommunicationResult LiveSetDataTransmitter::transmit(const juce::MemoryBlock& record)
{
    // The wait uses writeTimeoutMs, not the shorter current-data timeout, with nakOnWrite on
    // refusal.
    return exchange(getGenerator().makeLiveSetDump(record), {MessageKind::DataLoadCompleted, writeTimeoutMs,
                                                             MidiCommunicationResult::nakOnWrite, std::nullopt});
}
} // namespace solmira::midi
