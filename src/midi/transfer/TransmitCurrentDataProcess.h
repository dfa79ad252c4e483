#pragma once

#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "midi/transfer/TransferProcess.h"

namespace solmira::midi
{
/** Sends a program (data::ProgramData), a scale (data::TuneScaleData) or an octave tuning
    (data::TuneOctData) to the instrument's current program or tuning; run by the live transmitters
    without a window, so its texts are never shown. Not cancelable. The data passed in must outlive
    the process. */
template <class Data> class TransmitCurrentDataProcess : public TransferProcess
{
public:
    explicit TransmitCurrentDataProcess(const Data& source);

private:
    MidiCommunicationResult run(const Instrument& instrument) override;

    const Data& source;
};

extern template class TransmitCurrentDataProcess<data::ProgramData>;
extern template class TransmitCurrentDataProcess<data::TuneScaleData>;
extern template class TransmitCurrentDataProcess<data::TuneOctData>;

using TransmitCurrentProgramProcess = TransmitCurrentDataProcess<data::ProgramData>;
using TransmitCurrentTuneScaleProcess = TransmitCurrentDataProcess<data::TuneScaleData>;
using TransmitCurrentTuneOctProcess = TransmitCurrentDataProcess<data::TuneOctData>;
} // namespace solmira::midi
