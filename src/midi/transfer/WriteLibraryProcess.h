#pragma once

#include "data/library/LibraryData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Stores every program, the twelve user tunings and the live set entries of a library in the instrument.
    The data passed in must outlive the process. */
class WriteLibraryProcess : public MidiCommunicationProcess
{
public:
    explicit WriteLibraryProcess(const data::LibraryData& source)
        : source(source)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

private:
    const data::LibraryData& source;
};
} // namespace solmira::midi
