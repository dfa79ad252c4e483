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

    /** Sends program. Returns a result code: noError when the instrument acknowledged. */
    MidiCommunicationResult transmit(const data::ProgramData& program);
};
} // namespace solmira::midi
