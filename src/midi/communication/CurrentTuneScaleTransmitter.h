#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Sends a scale tuning to the instrument's current tuning. */
class CurrentTuneScaleTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends scale. Returns a result code: 0 when the instrument acknowledged. */
    int transmit(const data::TuneScaleData& scale);
};
} // namespace solmira::midi
