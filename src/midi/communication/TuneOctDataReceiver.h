#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace x40718_midi
{
/** Requests one user octave tuning of the instrument. */
class TuneOctDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests user octave number (0 to 5). Returns a result code; on 0 the received record is kept. */
    int receive(int number);

    const x40718_data::TuneOctData& getTuneOct() const noexcept { return octave; }

private:
    x40718_data::TuneOctData octave;
};
} // namespace x40718_midi
