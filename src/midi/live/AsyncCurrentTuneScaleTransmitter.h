#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"

namespace x40718_midi
{
/** Sends the edited current scale tuning to the instrument's edit buffer, newest state only. */
class AsyncCurrentTuneScaleTransmitter : public AsyncCurrentDataTransmitter<x40718_data::TuneScaleData>
{
public:
    /** Sends through the processes that makeProcess creates. */
    explicit AsyncCurrentTuneScaleTransmitter(ProcessMaker makeProcess)
        : AsyncCurrentDataTransmitter("AsyncCurrentTuneScaleTransmitter", std::move(makeProcess))
    {
    }
};
} // namespace x40718_midi
