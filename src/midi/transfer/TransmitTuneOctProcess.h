#pragma once

#include "data/tuning/TuneOctData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace x40718_midi
{
/** Stores one user octave tuning in the instrument. Shows no texts and no progress.
    The data passed in must outlive the process. */
class TransmitTuneOctProcess : public midi::MidiCommunicationProcess
{
public:
    TransmitTuneOctProcess(int number, const x40718_data::TuneOctData& source)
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
    const x40718_data::TuneOctData& source;
};
} // namespace x40718_midi
