#pragma once

#include "data/program/ProgramData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Stores one program in the instrument. */
class ProgramDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores program as program number (0 to 499). Returns a result code: noError when the instrument acknowledged. */
    MidiCommunicationResult transmit(int number, const data::ProgramData& program);
};
} // namespace solmira::midi
