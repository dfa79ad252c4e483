#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Stores one user scale tuning in the instrument. */
class TuneScaleDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores scale as user scale number (0 to 5). Returns a result code: 0 when the instrument acknowledged. */
    int transmit(int number, const data::TuneScaleData& scale);
};
} // namespace solmira::midi
