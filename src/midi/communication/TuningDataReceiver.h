#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Requests one user tuning of the instrument: a scale (data::TuneScaleData) or an octave
    (data::TuneOctData). */
template <class Tuning> class TuningDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests user tuning number (0 to 5). Returns a result code; on noError the received record is kept. */
    MidiCommunicationResult receive(int number);

    const Tuning& getTuning() const noexcept { return tuning; }

private:
    Tuning tuning;
};

extern template class TuningDataReceiver<data::TuneScaleData>;
extern template class TuningDataReceiver<data::TuneOctData>;

using TuneScaleDataReceiver = TuningDataReceiver<data::TuneScaleData>;
using TuneOctDataReceiver = TuningDataReceiver<data::TuneOctData>;
} // namespace solmira::midi
