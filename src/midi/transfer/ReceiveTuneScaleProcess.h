#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Receives one user scale tuning. Shows no texts.
    The data passed in must outlive the process. */
class ReceiveTuneScaleProcess : public MidiCommunicationProcess
{
public:
    ReceiveTuneScaleProcess(int number, data::TuneScaleData& destination)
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
    data::TuneScaleData& destination;
};
} // namespace solmira::midi
