#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Receives one user octave tuning.
    The data passed in must outlive the process. */
class ReceiveTuneOctProcess : public MidiCommunicationProcess
{
public:
    ReceiveTuneOctProcess(int number, data::TuneOctData& destination)
        : number(number)
        , destination(destination)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return false; }

private:
    const int number;
    data::TuneOctData& destination;
};
} // namespace solmira::midi
