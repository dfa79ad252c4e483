#pragma once

#include "data/library/LibraryData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Receives every program, the live sets and the twelve user tunings into a library the caller made.
    The library changes only when the process returns 0. The data passed in must outlive the process. */
class ReceiveLibraryProcess : public MidiCommunicationProcess
{
public:
    explicit ReceiveLibraryProcess(data::LibraryData& destination)
        : destination(destination)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

private:
    int receiveInto(data::LibraryData& received);

    data::LibraryData& destination;
};
} // namespace solmira::midi
