#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace x40718_midi
{
/** Stores one user scale tuning in the instrument. */
class TuneScaleDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores scale as user scale number (0 to 5). Returns a result code: 0 when the instrument acknowledged. */
    int transmit(int number, const x40718_data::TuneScaleData& scale);
};
} // namespace x40718_midi
