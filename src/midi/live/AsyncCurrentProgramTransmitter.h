#pragma once

#include "data/program/ProgramData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"

namespace solmira::midi
{
/** Sends the edited current program to the instrument's edit buffer, newest state only. */
class AsyncCurrentProgramTransmitter : public AsyncCurrentDataTransmitter<data::ProgramData>
{
public:
    /** Sends through the processes that makeProcess creates. */
    explicit AsyncCurrentProgramTransmitter(ProcessMaker makeProcess)
        : AsyncCurrentDataTransmitter("AsyncCurrentProgramTransmitter", std::move(makeProcess))
    {
    }
};
} // namespace solmira::midi
