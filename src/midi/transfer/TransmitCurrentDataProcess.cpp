/*
 * Maps each of the three data types to the transmitter that sends it and to its window texts, then
 * instantiates the process for those types. The base class does the device inquiry. run builds the
 * type's transmitter on the reported channel, sends the data once and lets fail add texts only on
 * error.
 */
#include "midi/transfer/TransmitCurrentDataProcess.h"

#include "midi/communication/CurrentProgramTransmitter.h"
#include "midi/communication/CurrentTuningTransmitter.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
namespace
{
/** The task that sends Data and the texts of its process. */
template <class Data> struct CurrentTransmission;

// Each specialisation pairs one Task with a Description whose status id is set, so failures show
// texts; cancelable is false and run never looks at a cancel request.
template <> struct CurrentTransmission<data::ProgramData>
{
    using Task = CurrentProgramTransmitter;
    static constexpr TransferProcess::Description description{"ConnectionTransmitCurrentProgramTitle",
                                                              "CommunicationProcessTransmitCurrentProgram", false};
};

template <> struct CurrentTransmission<data::TuneScaleData>
{
    using Task = CurrentTuneScaleTransmitter;
    static constexpr TransferProcess::Description description{"ConnectionTransmitCurrentTuneScaleTitle",
                                                              "CommunicationProcessTransmitCurrentTuneScale", false};
};

template <> struct CurrentTransmission<data::TuneOctData>
{
    using Task = CurrentTuneOctTransmitter;
    static constexpr TransferProcess::Description description{"ConnectionTransmitCurrentTuneOctTitle",
                                                              "CommunicationProcessTransmitCurrentTuneOct", false};
};
} // namespace

template <class Data>
TransmitCurrentDataProcess<Data>::TransmitCurrentDataProcess(const Data& sourceData)
    : TransferProcess(CurrentTransmission<Data>::description)
    , source(sourceData)
{
}

template <class Data> MidiCommunicationResult TransmitCurrentDataProcess<Data>::run(const Instrument& instrument)
{
    typename CurrentTransmission<Data>::Task task(instrument.channel);
    const auto code = task.transmit(source);
    // Success passes straight back; only a failing code goes through fail to get its texts.
    return code == MidiCommunicationResult::noError ? code : fail(code);
}

// A new Data type needs both a CurrentTransmission specialisation and a line here, because the
// header declares these instantiations extern.
template class TransmitCurrentDataProcess<data::ProgramData>;
template class TransmitCurrentDataProcess<data::TuneScaleData>;
template class TransmitCurrentDataProcess<data::TuneOctData>;
} // namespace solmira::midi
