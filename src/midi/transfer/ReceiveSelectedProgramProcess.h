#pragma once

#include "data/library/LibraryData.h"
#include "midi/transfer/TransferProcess.h"

#include <utility>
#include <vector>

namespace solmira::midi
{
/** Receives the programs with the given numbers, in the order given, into the same slots of a library.
    The library changes only when the process returns noError. The data passed in must outlive the process. */
class ReceiveSelectedProgramProcess : public TransferProcess
{
public:
    ReceiveSelectedProgramProcess(std::vector<int> numbers, data::LibraryData& destination)
        : TransferProcess({"ConnectionReceiveSelectedProgramTitle", "CommunicationProcessReceiveSelectedProgram", true})
        , numbers(std::move(numbers))
        , destination(destination)
    {
    }

private:
    MidiCommunicationResult run(const Instrument& instrument) override;
    const std::vector<int> numbers;
    data::LibraryData& destination;
};
} // namespace solmira::midi
