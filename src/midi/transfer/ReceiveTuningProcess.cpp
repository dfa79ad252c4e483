/*
 * Receives one scale or octave tuning over the channel of the instrument it is handed. The
 * description, with its title and status text, is picked at compile time from the tuning type; run
 * assigns the received tuning only on noError and passes any other code to fail.
 */
#include "midi/transfer/ReceiveTuningProcess.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/TuningDataReceiver.h"

namespace solmira::midi
{
namespace
{
// A type with no specialization gets a value-initialized description.
template <class Tuning> constexpr TransferProcess::Description receiveDescription{};

template <>
constexpr TransferProcess::Description receiveDescription<data::TuneScaleData>{"ConnectionReceiveTuneScaleTitle",
                                                                               nullptr, false};

template <>
constexpr TransferProcess::Description receiveDescription<data::TuneOctData>{
    "ConnectionReceiveTuneOctTitle", "CommunicationProcessReceiveSelectedOctave", false};
} // namespace

template <class Tuning>
ReceiveTuningProcess<Tuning>::ReceiveTuningProcess(int tuningNumber, Tuning& destinationTuning)
    : TransferProcess(receiveDescription<Tuning>)
    , number(tuningNumber)
    , destination(destinationTuning)
{
}

template <class Tuning> MidiCommunicationResult ReceiveTuningProcess<Tuning>::run(const Instrument& instrument)
{
    TuningDataReceiver<Tuning> task(instrument.channel);
    if (const auto code = task.receive(number); code != MidiCommunicationResult::noError)
        return fail(code);
    destination = task.getTuning();
    return MidiCommunicationResult::noError;
}

// These explicit instantiations match the extern declarations in the header, so other files use
// these two without instantiating the template themselves.
template class ReceiveTuningProcess<data::TuneScaleData>;
template class ReceiveTuningProcess<data::TuneOctData>;
} // namespace solmira::midi
