#pragma once

#include "data/program/ProgramData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace x40718_midi
{
/** Requests one stored program of the instrument. */
class ProgramDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests program number (0 to 499). Returns a result code; on 0 the received record is kept. */
    int receive(int number);

    const x40718_data::ProgramData& getProgram() const noexcept { return program; }

private:
    x40718_data::ProgramData program;
};
} // namespace x40718_midi
