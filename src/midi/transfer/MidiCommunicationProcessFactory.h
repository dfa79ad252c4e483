#pragma once

#include "data/library/LibraryData.h"
#include "data/user/UserData.h"
#include "midi/communication/MidiCommunicationProcess.h"

#include <memory>
#include <vector>

namespace x40718_midi
{
/** Makes the communication processes. The data passed in must outlive the process. */
class MidiCommunicationProcessFactory
{
public:
    virtual ~MidiCommunicationProcessFactory() = default;

    using Process = std::unique_ptr<midi::MidiCommunicationProcess>;

    virtual Process createReceiveLibraryProcess(x40718_data::LibraryData& destination);
    virtual Process createWriteLibraryProcess(const x40718_data::LibraryData& source);
    virtual Process createReceiveSelectedProgramProcess(std::vector<int> numbers,
                                                        x40718_data::LibraryData& destination);
    virtual Process createWriteSelectedProgramProcess(std::vector<int> numbers, const x40718_data::LibraryData& source);
    virtual Process createReceiveTuneScaleProcess(int number, x40718_data::TuneScaleData& destination);
    virtual Process createTransmitTuneScaleProcess(int number, const x40718_data::TuneScaleData& source);
    virtual Process createReceiveTuneOctProcess(int number, x40718_data::TuneOctData& destination);
    virtual Process createTransmitTuneOctProcess(int number, const x40718_data::TuneOctData& source);
    virtual Process createReceiveUserDataProcess(x40718_data::UserData& destination);
    virtual Process createWriteUserDataProcess(x40718_data::UserData& userData);
    virtual Process createTransmitCurrentProgramProcess(const x40718_data::ProgramData& source);
    virtual Process createTransmitCurrentTuneScaleProcess(const x40718_data::TuneScaleData& source);
    virtual Process createTransmitCurrentTuneOctProcess(const x40718_data::TuneOctData& source);
};
} // namespace x40718_midi
