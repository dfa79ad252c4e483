#pragma once

#include "data/program/ProgramData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"
#include "midi/process/MidiCommunicationProcessFactory.h"

namespace x40718_midi
{
/** Sends the edited current program to the instrument's edit buffer, newest state only. */
class AsyncCurrentProgramTransmitter : public AsyncCurrentDataTransmitter<x40718_data::ProgramData>
{
public:
    /** Makes its processes with factory, which must outlive the transmitter. */
    explicit AsyncCurrentProgramTransmitter(MidiCommunicationProcessFactory& factory)
        : AsyncCurrentDataTransmitter("AsyncCurrentProgramTransmitter", [&factory](const x40718_data::ProgramData& data)
                                      { return factory.createTransmitCurrentProgramProcess(data); })
    {
    }
};
} // namespace x40718_midi
