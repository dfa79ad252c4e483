#include "midi/transfer/MidiCommunicationProcessFactory.h"

#include "midi/transfer/ReceiveLibraryProcess.h"
#include "midi/transfer/ReceiveSelectedProgramProcess.h"
#include "midi/transfer/ReceiveTuneOctProcess.h"
#include "midi/transfer/ReceiveTuneScaleProcess.h"
#include "midi/transfer/ReceiveUserDataProcess.h"
#include "midi/transfer/TransmitCurrentProgramProcess.h"
#include "midi/transfer/TransmitCurrentTuneOctProcess.h"
#include "midi/transfer/TransmitCurrentTuneScaleProcess.h"
#include "midi/transfer/TransmitTuneOctProcess.h"
#include "midi/transfer/TransmitTuneScaleProcess.h"
#include "midi/transfer/WriteLibraryProcess.h"
#include "midi/transfer/WriteSelectedProgramProcess.h"
#include "midi/transfer/WriteUserDataProcess.h"

namespace x40718_midi
{
using Process = MidiCommunicationProcessFactory::Process;

Process MidiCommunicationProcessFactory::createReceiveLibraryProcess(x40718_data::LibraryData& destination)
{
    return std::make_unique<ReceiveLibraryProcess>(destination);
}

Process MidiCommunicationProcessFactory::createWriteLibraryProcess(const x40718_data::LibraryData& source)
{
    return std::make_unique<WriteLibraryProcess>(source);
}

Process MidiCommunicationProcessFactory::createReceiveSelectedProgramProcess(std::vector<int> numbers,
                                                                             x40718_data::LibraryData& destination)
{
    return std::make_unique<ReceiveSelectedProgramProcess>(std::move(numbers), destination);
}

Process MidiCommunicationProcessFactory::createWriteSelectedProgramProcess(std::vector<int> numbers,
                                                                           const x40718_data::LibraryData& source)
{
    return std::make_unique<WriteSelectedProgramProcess>(std::move(numbers), source);
}

Process MidiCommunicationProcessFactory::createReceiveTuneScaleProcess(int number,
                                                                       x40718_data::TuneScaleData& destination)
{
    return std::make_unique<ReceiveTuneScaleProcess>(number, destination);
}

Process MidiCommunicationProcessFactory::createTransmitTuneScaleProcess(int number,
                                                                        const x40718_data::TuneScaleData& source)
{
    return std::make_unique<TransmitTuneScaleProcess>(number, source);
}

Process MidiCommunicationProcessFactory::createReceiveTuneOctProcess(int number, x40718_data::TuneOctData& destination)
{
    return std::make_unique<ReceiveTuneOctProcess>(number, destination);
}

Process MidiCommunicationProcessFactory::createTransmitTuneOctProcess(int number,
                                                                      const x40718_data::TuneOctData& source)
{
    return std::make_unique<TransmitTuneOctProcess>(number, source);
}

Process MidiCommunicationProcessFactory::createReceiveUserDataProcess(x40718_data::UserData& destination)
{
    return std::make_unique<ReceiveUserDataProcess>(destination);
}

Process MidiCommunicationProcessFactory::createWriteUserDataProcess(x40718_data::UserData& userData)
{
    return std::make_unique<WriteUserDataProcess>(userData);
}

Process MidiCommunicationProcessFactory::createTransmitCurrentProgramProcess(const x40718_data::ProgramData& source)
{
    return std::make_unique<TransmitCurrentProgramProcess>(source);
}

Process MidiCommunicationProcessFactory::createTransmitCurrentTuneScaleProcess(const x40718_data::TuneScaleData& source)
{
    return std::make_unique<TransmitCurrentTuneScaleProcess>(source);
}

Process MidiCommunicationProcessFactory::createTransmitCurrentTuneOctProcess(const x40718_data::TuneOctData& source)
{
    return std::make_unique<TransmitCurrentTuneOctProcess>(source);
}
} // namespace x40718_midi
