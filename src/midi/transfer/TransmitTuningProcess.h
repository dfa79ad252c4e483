#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "midi/transfer/TransferProcess.h"

namespace solmira::midi
{
/** Stores one user tuning, a scale (data::TuneScaleData) or an octave (data::TuneOctData), in the
    instrument. Shows no texts and no progress; not cancelable. The data passed in must outlive the
    process. */
template <class Tuning> class TransmitTuningProcess : public TransferProcess
{
public:
    TransmitTuningProcess(int number, const Tuning& source);

private:
    MidiCommunicationResult run(const Instrument& instrument) override;

    const int number;
    const Tuning& source;
};

extern template class TransmitTuningProcess<data::TuneScaleData>;
extern template class TransmitTuningProcess<data::TuneOctData>;

using TransmitTuneScaleProcess = TransmitTuningProcess<data::TuneScaleData>;
using TransmitTuneOctProcess = TransmitTuningProcess<data::TuneOctData>;
} // namespace solmira::midi
