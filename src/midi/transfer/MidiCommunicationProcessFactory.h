/*
 * Declares the process factory used by the transfer manager; each create method returns a new
 * process owned by the caller, and each is virtual, so a subclass can change what a given
 * operation runs without touching the manager.
 */
#pragma once

#include "data/library/LibraryData.h"
#include "data/user/UserData.h"
#include "midi/communication/MidiCommunicationProcess.h"

#include <memory>
#include <vector>

namespace solmira::midi
{
/** Makes the communication processes. The data passed in must outlive the process. */
class MidiCommunicationProcessFactory
{
public:
    // The virtual destructor lets a subclass be deleted through a pointer to this class.
    virtual ~MidiCommunicationProcessFactory() = default;

    using Process = std::unique_ptr<MidiCommunicationProcess>;

    virtual Process createReceiveLibraryProcess(data::LibraryData& destination);
    virtual Process createWriteLibraryProcess(const data::LibraryData& source);
    virtual Process createReceiveSelectedProgramProcess(std::vector<int> numbers, data::LibraryData& destination);
    virtual Process createWriteSelectedProgramProcess(std::vector<int> numbers, const data::LibraryData& source);
    virtual Process createReceiveTuneScaleProcess(int number, data::TuneScaleData& destination);
    virtual Process createTransmitTuneScaleProcess(int number, const data::TuneScaleData& source);
    virtual Process createReceiveTuneOctProcess(int number, data::TuneOctData& destination);
    virtual Process createTransmitTuneOctProcess(int number, const data::TuneOctData& source);
    virtual Process createReceiveUserDataProcess(data::UserData& destination);
    virtual Process createWriteUserDataProcess(data::UserData& userData);
    virtual Process createTransmitCurrentProgramProcess(const data::ProgramData& source);
    virtual Process createTransmitCurrentTuneScaleProcess(const data::TuneScaleData& source);
    virtual Process createTransmitCurrentTuneOctProcess(const data::TuneOctData& source);
};
} // namespace solmira::midi
