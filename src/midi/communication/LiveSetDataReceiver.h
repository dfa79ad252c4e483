#pragma once

#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Requests the instrument's live set block. */
class LiveSetDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Returns a result code; on noError the block is kept, zero-padded to 128 bytes when shorter. */
    MidiCommunicationResult receive();

    const juce::MemoryBlock& getRecord() const noexcept { return record; }

private:
    juce::MemoryBlock record;
};
} // namespace solmira::midi
