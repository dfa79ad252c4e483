#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Sends an octave tuning to the instrument's current tuning. */
class CurrentTuneOctTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends octave. Returns a result code: 0 when the instrument acknowledged. */
    int transmit(const data::TuneOctData& octave);
};
} // namespace solmira::midi
