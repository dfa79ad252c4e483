#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Sends a scale (data::TuneScaleData) or an octave tuning (data::TuneOctData) to the instrument's
    current tuning. */
template <class Tuning> class CurrentTuningTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends tuning. Returns a result code: noError when the instrument acknowledged. */
    MidiCommunicationResult transmit(const Tuning& tuning);
};

extern template class CurrentTuningTransmitter<data::TuneScaleData>;
extern template class CurrentTuningTransmitter<data::TuneOctData>;

using CurrentTuneScaleTransmitter = CurrentTuningTransmitter<data::TuneScaleData>;
using CurrentTuneOctTransmitter = CurrentTuningTransmitter<data::TuneOctData>;
} // namespace solmira::midi
