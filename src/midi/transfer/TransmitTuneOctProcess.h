#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Stores one user octave tuning in the instrument. Shows no texts and no progress.
    The data passed in must outlive the process. */
class TransmitTuneOctProcess : public MidiCommunicationProcess
{
public:
    TransmitTuneOctProcess(int number, const data::TuneOctData& source)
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
    const data::TuneOctData& source;
};
} // namespace solmira::midi
