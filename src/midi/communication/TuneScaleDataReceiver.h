#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace x40718_midi
{
/** Requests one user scale tuning of the instrument. */
class TuneScaleDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests user scale number (0 to 5). Returns a result code; on 0 the received record is kept. */
    int receive(int number);

    const x40718_data::TuneScaleData& getTuneScale() const noexcept { return scale; }

private:
    x40718_data::TuneScaleData scale;
};
} // namespace x40718_midi
