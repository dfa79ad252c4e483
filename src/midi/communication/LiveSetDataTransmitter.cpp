#include "midi/communication/LiveSetDataTransmitter.h"

#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
int LiveSetDataTransmitter::transmit(const juce::MemoryBlock& record)
{
    return exchange(getGenerator().makeLiveSetDump(record),
                    {MessageKind::DataLoadCompleted, writeTimeoutMs, MidiCommunicationResult::nakOnWrite, -1});
}
} // namespace solmira::midi
