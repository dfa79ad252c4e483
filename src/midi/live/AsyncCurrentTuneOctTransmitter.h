#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"

namespace solmira::midi
{
/** Sends the edited current octave tuning to the instrument's edit buffer, newest state only. */
class AsyncCurrentTuneOctTransmitter : public AsyncCurrentDataTransmitter<data::TuneOctData>
{
public:
    /** Sends through the processes that makeProcess creates. */
    explicit AsyncCurrentTuneOctTransmitter(ProcessMaker makeProcess)
        : AsyncCurrentDataTransmitter("AsyncCurrentTuneOctTransmitter", std::move(makeProcess))
    {
    }
};
} // namespace solmira::midi
