#pragma once

#include "data/tuning/TuneScaleData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace x40718_midi
{
/** Sends a scale tuning to the instrument's current tuning; run by the live transmitter without a window.
    The data passed in must outlive the process. */
class TransmitCurrentTuneScaleProcess : public midi::MidiCommunicationProcess
{
public:
    explicit TransmitCurrentTuneScaleProcess(const x40718_data::TuneScaleData& source)
        : source(source)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return false; }

private:
    const x40718_data::TuneScaleData& source;
};
} // namespace x40718_midi
