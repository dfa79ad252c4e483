#pragma once

#include "data/program/ProgramData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"

namespace x40718_midi
{
/** Sends the edited current program to the instrument's edit buffer, newest state only. */
class AsyncCurrentProgramTransmitter : public AsyncCurrentDataTransmitter<x40718_data::ProgramData>
{
public:
    /** Sends through the processes that makeProcess creates. */
    explicit AsyncCurrentProgramTransmitter(ProcessMaker makeProcess)
        : AsyncCurrentDataTransmitter("AsyncCurrentProgramTransmitter", std::move(makeProcess))
    {
    }
};
} // namespace x40718_midi
