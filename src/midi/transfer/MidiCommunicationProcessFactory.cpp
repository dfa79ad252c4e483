/*
 * Builds the concrete process for each transfer and live transmission, one method per kind; each
 * method only forwards its arguments to the matching process constructor and gives the caller sole
 * ownership of the result. The three transmit-current methods serve the manager's live
 * transmitters; the others serve its transfer operations.
 */
#include "midi/transfer/MidiCommunicationProcessFactory.h"

#include "midi/transfer/ReceiveLibraryProcess.h"
#include "midi/transfer/ReceiveSelectedProgramProcess.h"
#include "midi/transfer/ReceiveTuningProcess.h"
#include "midi/transfer/ReceiveUserDataProcess.h"
#include "midi/transfer/TransmitCurrentDataProcess.h"
#include "midi/transfer/TransmitTuningProcess.h"
#include "midi/transfer/WriteLibraryProcess.h"
#include "midi/transfer/WriteSelectedProgramProcess.h"
#include "midi/transfer/WriteUserDataProcess.h"

namespace solmira::midi
{
using Process = MidiCommunicationProcessFactory::Process;

Process MidiCommunicationProcessFactory::createReceiveLibraryProcess(data::LibraryData& destination)
{
    return std::make_unique<ReceiveLibraryProcess>(destination);
}

Process MidiCommunicationProcessFactory::createWriteLibraryProcess(const data::LibraryData& source)
{
    return std::make_unique<WriteLibraryProcess>(source);
}

// The number list is taken by value and moved on, so a caller can hand over a temporary without a
// copy and the process keeps its own list.
Process MidiCommunicationProcessFactory::createReceiveSelectedProgramProcess(std::vector<int> numbers,
                                                                             data::LibraryData& destination)
{
    return std::make_unique<ReceiveSelectedProgramProcess>(std::move(numbers), destination);
}

Process MidiCommunicationProcessFactory::createWriteSelectedProgramProcess(std::vector<int> numbers,
                                                                           const data::LibraryData& source)
{
    return std::make_unique<WriteSelectedProgramProcess>(std::move(numbers), source);
}

// ReceiveTuneScaleProcess here names ReceiveTuningProcess<data::TuneScaleData> through
// ReceiveTuningProcess.h, and the octave reception likewise gets
// ReceiveTuningProcess<data::TuneOctData>.
Process MidiCommunicationProcessFactory::createReceiveTuneScaleProcess(int number, data::TuneScaleData& destination)
{
    return std::make_unique<ReceiveTuneScaleProcess>(number, destination);
}

Process MidiCommunicationProcessFactory::createTransmitTuneScaleProcess(int number, const data::TuneScaleData& source)
{
    return std::make_unique<TransmitTuneScaleProcess>(number, source);
}

Process MidiCommunicationProcessFactory::createReceiveTuneOctProcess(int number, data::TuneOctData& destination)
{
    return std::make_unique<ReceiveTuneOctProcess>(number, destination);
}

Process MidiCommunicationProcessFactory::createTransmitTuneOctProcess(int number, const data::TuneOctData& source)
{
    return std::make_unique<TransmitTuneOctProcess>(number, source);
}

Process MidiCommunicationProcessFactory::createReceiveUserDataProcess(data::UserData& destination)
{
    return std::make_unique<ReceiveUserDataProcess>(destination);
}

// Unlike the other write methods, this one takes the user data as non-const and passes it on that
// way.
Process MidiCommunicationProcessFactory::createWriteUserDataProcess(data::UserData& userData)
{
    return std::make_unique<WriteUserDataProcess>(userData);
}

Process MidiCommunicationProcessFactory::createTransmitCurrentProgramProcess(const data::ProgramData& source)
{
    return std::make_unique<TransmitCurrentProgramProcess>(source);
}

Process MidiCommunicationProcessFactory::createTransmitCurrentTuneScaleProcess(const data::TuneScaleData& source)
{
    return std::make_unique<TransmitCurrentTuneScaleProcess>(source);
}

Process MidiCommunicationProcessFactory::createTransmitCurrentTuneOctProcess(const data::TuneOctData& source)
{
    return std::make_unique<TransmitCurrentTuneOctProcess>(source);
}
} // namespace solmira::midi
