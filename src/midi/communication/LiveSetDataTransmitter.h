#pragma once

#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Stores the instrument's live set block. */
class LiveSetDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores the 128-byte live set block record. Returns a result code: noError when the instrument acknowledged. */
    MidiCommunicationResult transmit(const juce::MemoryBlock& record);
};
} // namespace solmira::midi
