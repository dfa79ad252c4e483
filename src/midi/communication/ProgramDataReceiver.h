#pragma once

#include "data/program/ProgramData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Requests one stored program of the instrument. */
class ProgramDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests program number (0 to 499). Returns a result code; on noError the received record is kept. */
    MidiCommunicationResult receive(int number);

    const data::ProgramData& getProgram() const noexcept { return program; }

private:
    data::ProgramData program;
};
} // namespace solmira::midi
