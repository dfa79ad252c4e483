#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "midi/transfer/TransferProcess.h"

namespace solmira::midi
{
/** Receives one user tuning, a scale (data::TuneScaleData) or an octave (data::TuneOctData), into
    destination; the destination changes only when the process returns noError. Only the octave
    reception shows texts. Not cancelable. The data passed in must outlive the process. */
template <class Tuning> class ReceiveTuningProcess : public TransferProcess
{
public:
    ReceiveTuningProcess(int number, Tuning& destination);

private:
    MidiCommunicationResult run(const Instrument& instrument) override;

    const int number;
    Tuning& destination;
};

extern template class ReceiveTuningProcess<data::TuneScaleData>;
extern template class ReceiveTuningProcess<data::TuneOctData>;

using ReceiveTuneScaleProcess = ReceiveTuningProcess<data::TuneScaleData>;
using ReceiveTuneOctProcess = ReceiveTuningProcess<data::TuneOctData>;
} // namespace solmira::midi
