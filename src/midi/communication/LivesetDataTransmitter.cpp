/*
 * Stores a live set block, waits up to writeTimeoutMs for the load confirmation and returns the
 * code as an int.
 */
#include "midi/communication/LivesetDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace x40718_midi
{
int LivesetDataTransmitter::transmit(const juce::MemoryBlock& record)
{
    return exchange(getGenerator().makeLivesetDump(record),
                    {MessageKind::DataLoadCompleted, writeTimeoutMs, midi::MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace x40718_midi
