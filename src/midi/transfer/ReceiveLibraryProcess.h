#pragma once

#include "data/library/LibraryData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace x40718_midi
{
/** Receives every program, the live sets and the twelve user tunings into a library the caller made.
    The library changes only when the process returns 0. The data passed in must outlive the process. */
class ReceiveLibraryProcess : public midi::MidiCommunicationProcess
{
public:
    explicit ReceiveLibraryProcess(x40718_data::LibraryData& destination)
        : destination(destination)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

private:
    int receiveInto(x40718_data::LibraryData& received);

    x40718_data::LibraryData& destination;
};
} // namespace x40718_midi
