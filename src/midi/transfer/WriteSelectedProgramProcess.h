#pragma once

#include "data/library/LibraryData.h"
#include "midi/transfer/TransferProcess.h"

#include <utility>
#include <vector>

namespace solmira::midi
{
/** Stores the programs with the given numbers of a library in the same slots of the instrument.
    The data passed in must outlive the process. */
class WriteSelectedProgramProcess : public TransferProcess
{
public:
    WriteSelectedProgramProcess(std::vector<int> numbers, const data::LibraryData& source)
        : TransferProcess({"ConnectionWriteSelectedProgramTitle", "CommunicationProcessWriteSelectedProgram", true})
        , numbers(std::move(numbers))
        , source(source)
    {
    }

private:
    MidiCommunicationResult run(const Instrument& instrument) override;
    const std::vector<int> numbers;
    const data::LibraryData& source;
};
} // namespace solmira::midi
