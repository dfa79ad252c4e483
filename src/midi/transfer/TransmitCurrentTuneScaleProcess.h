#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Sends a scale tuning to the instrument's current tuning; run by the live transmitter without a window.
    The data passed in must outlive the process. */
class TransmitCurrentTuneScaleProcess : public MidiCommunicationProcess
{
public:
    explicit TransmitCurrentTuneScaleProcess(const data::TuneScaleData& source)
        : source(source)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return false; }

private:
    const data::TuneScaleData& source;
};
} // namespace solmira::midi
