#pragma once

#include "data/program/ProgramData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Sends a program to the instrument's current program (its edit buffer). */
class CurrentProgramTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Sends program. Returns a result code: 0 when the instrument acknowledged. */
    int transmit(const data::ProgramData& program);
};
} // namespace solmira::midi
