#pragma once

#include "data/library/LibraryData.h"
#include "midi/communication/MidiCommunicationProcess.h"

#include <utility>
#include <vector>

namespace solmira::midi
{
/** Receives the programs with the given numbers, in the order given, into the same slots of a library.
    The library changes only when the process returns 0. The data passed in must outlive the process. */
class ReceiveSelectedProgramProcess : public MidiCommunicationProcess
{
public:
    ReceiveSelectedProgramProcess(std::vector<int> numbers, data::LibraryData& destination)
        : numbers(std::move(numbers))
        , destination(destination)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

private:
    const std::vector<int> numbers;
    data::LibraryData& destination;
};
} // namespace solmira::midi
