#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Stores one user tuning in the instrument: a scale (data::TuneScaleData) or an octave
    (data::TuneOctData). */
template <class Tuning> class TuningDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores tuning as user tuning number (0 to 5). Returns a result code: noError when the instrument acknowledged.
     */
    MidiCommunicationResult transmit(int number, const Tuning& tuning);
};

extern template class TuningDataTransmitter<data::TuneScaleData>;
extern template class TuningDataTransmitter<data::TuneOctData>;

using TuneScaleDataTransmitter = TuningDataTransmitter<data::TuneScaleData>;
using TuneOctDataTransmitter = TuningDataTransmitter<data::TuneOctData>;
} // namespace solmira::midi
