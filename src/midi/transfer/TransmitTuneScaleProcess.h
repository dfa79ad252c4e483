#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Stores one user scale tuning in the instrument. Shows no texts and no progress.
    The data passed in must outlive the process. */
class TransmitTuneScaleProcess : public MidiCommunicationProcess
{
public:
    TransmitTuneScaleProcess(int number, const data::TuneScaleData& source)
        : number(number)
        , source(source)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return false; }

private:
    const int number;
    const data::TuneScaleData& source;
};
} // namespace solmira::midi
