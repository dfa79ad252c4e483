#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Sends an octave tuning to the instrument's current tuning; run by the live transmitter without a window.
    The data passed in must outlive the process. */
class TransmitCurrentTuneOctProcess : public MidiCommunicationProcess
{
public:
    explicit TransmitCurrentTuneOctProcess(const data::TuneOctData& source)
        : source(source)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return false; }

private:
    const data::TuneOctData& source;
};
} // namespace solmira::midi
