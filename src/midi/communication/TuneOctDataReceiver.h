#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Requests one user octave tuning of the instrument. */
class TuneOctDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests user octave number (0 to 5). Returns a result code; on 0 the received record is kept. */
    int receive(int number);

    const data::TuneOctData& getTuneOct() const noexcept { return octave; }

private:
    data::TuneOctData octave;
};
} // namespace solmira::midi
