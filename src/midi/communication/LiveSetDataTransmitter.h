#pragma once

#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Stores the instrument's live set block. */
class LiveSetDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores the 128-byte live set block record. Returns a result code: 0 when the instrument acknowledged. */
    int transmit(const juce::MemoryBlock& record);
};
} // namespace solmira::midi
