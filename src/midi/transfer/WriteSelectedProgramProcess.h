#pragma once

#include "data/library/LibraryData.h"
#include "midi/communication/MidiCommunicationProcess.h"

#include <utility>
#include <vector>

namespace solmira::midi
{
/** Stores the programs with the given numbers of a library in the same slots of the instrument.
    The data passed in must outlive the process. */
class WriteSelectedProgramProcess : public MidiCommunicationProcess
{
public:
    WriteSelectedProgramProcess(std::vector<int> numbers, const data::LibraryData& source)
        : numbers(std::move(numbers))
        , source(source)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

private:
    const std::vector<int> numbers;
    const data::LibraryData& source;
};
} // namespace solmira::midi
