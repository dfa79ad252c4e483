#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/live/AsyncCurrentDataTransmitter.h"
#include "midi/process/MidiCommunicationProcessFactory.h"

namespace x40718_midi
{
/** Sends the edited current octave tuning to the instrument's edit buffer, newest state only. */
class AsyncCurrentTuneOctTransmitter : public AsyncCurrentDataTransmitter<x40718_data::TuneOctData>
{
public:
    /** Makes its processes with factory, which must outlive the transmitter. */
    explicit AsyncCurrentTuneOctTransmitter(MidiCommunicationProcessFactory& factory)
        : AsyncCurrentDataTransmitter("AsyncCurrentTuneOctTransmitter", [&factory](const x40718_data::TuneOctData& data)
                                      { return factory.createTransmitCurrentTuneOctProcess(data); })
    {
    }
};
} // namespace x40718_midi
