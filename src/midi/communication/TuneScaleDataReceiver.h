#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Requests one user scale tuning of the instrument. */
class TuneScaleDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests user scale number (0 to 5). Returns a result code; on 0 the received record is kept. */
    int receive(int number);

    const data::TuneScaleData& getTuneScale() const noexcept { return scale; }

private:
    data::TuneScaleData scale;
};
} // namespace solmira::midi
