#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Stores one user octave tuning in the instrument. */
class TuneOctDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores octave as user octave number (0 to 5). Returns a result code: 0 when the instrument acknowledged. */
    int transmit(int number, const data::TuneOctData& octave);
};
} // namespace solmira::midi
