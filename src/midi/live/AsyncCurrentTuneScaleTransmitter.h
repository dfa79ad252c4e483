#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"

namespace solmira::midi
{
/** Sends the edited current scale tuning to the instrument's edit buffer, newest state only. */
class AsyncCurrentTuneScaleTransmitter : public AsyncCurrentDataTransmitter<data::TuneScaleData>
{
public:
    /** Sends through the processes that makeProcess creates. */
    explicit AsyncCurrentTuneScaleTransmitter(ProcessMaker makeProcess)
        : AsyncCurrentDataTransmitter("AsyncCurrentTuneScaleTransmitter", std::move(makeProcess))
    {
    }
};
} // namespace solmira::midi
