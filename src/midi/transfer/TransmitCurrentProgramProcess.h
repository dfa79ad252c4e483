#pragma once

#include "data/program/ProgramData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Sends a program to the instrument's current program; run by the live transmitter without a window.
    The data passed in must outlive the process. */
class TransmitCurrentProgramProcess : public MidiCommunicationProcess
{
public:
    explicit TransmitCurrentProgramProcess(const data::ProgramData& source)
        : source(source)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return false; }

private:
    const data::ProgramData& source;
};
} // namespace solmira::midi
