#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"
#include "midi/process/MidiCommunicationProcessFactory.h"

namespace x40718_midi
{
/** Sends the edited current scale tuning to the instrument's edit buffer, newest state only. */
class AsyncCurrentTuneScaleTransmitter : public AsyncCurrentDataTransmitter<x40718_data::TuneScaleData>
{
public:
    /** Makes its processes with factory, which must outlive the transmitter. */
    explicit AsyncCurrentTuneScaleTransmitter(MidiCommunicationProcessFactory& factory)
        : AsyncCurrentDataTransmitter("AsyncCurrentTuneScaleTransmitter",
                                      [&factory](const x40718_data::TuneScaleData& data)
                                      { return factory.createTransmitCurrentTuneScaleProcess(data); })
    {
    }
};
} // namespace x40718_midi
