/*
 * Picks the window title for each tuning type and stores one tuning in slot number with a single
 * TuningDataTransmitter send on the channel the base class's inquiry reported.
 */
#include "midi/transfer/TransmitTuningProcess.h"

#include "midi/communication/TuningDataTransmitter.h"

namespace solmira::midi
{
namespace
{
// The primary template yields nullptr, so only the two specialised types have a title.
template <class Tuning> constexpr const char* transmitTitleId = nullptr;
template <> constexpr const char* transmitTitleId<data::TuneScaleData> = "ConnectionWriteTuneScaleTitle";
template <> constexpr const char* transmitTitleId<data::TuneOctData> = "ConnectionWriteTuneOctTitle";
} // namespace

template <class Tuning>
TransmitTuningProcess<Tuning>::TransmitTuningProcess(int tuningNumber, const Tuning& sourceTuning)
    : TransferProcess({transmitTitleId<Tuning>, nullptr, false})
    , number(tuningNumber)
    , source(sourceTuning)
{
}

template <class Tuning> MidiCommunicationResult TransmitTuningProcess<Tuning>::run(const Instrument& instrument)
{
    TuningDataTransmitter<Tuning> task(instrument.channel);
    return task.transmit(number, source);
}

template class TransmitTuningProcess<data::TuneScaleData>;
template class TransmitTuningProcess<data::TuneOctData>;
} // namespace solmira::midi
