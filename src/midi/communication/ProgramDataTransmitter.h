#pragma once

#include "data/program/ProgramData.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace x40718_midi
{
/** Stores one program in the instrument. */
class ProgramDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Stores program as program number (0 to 499). Returns a result code: 0 when the instrument acknowledged. */
    int transmit(int number, const x40718_data::ProgramData& program);
};
} // namespace x40718_midi
