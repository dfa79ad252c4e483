#pragma once

#include "data/library/LibraryData.h"
#include "midi/transfer/TransferProcess.h"

namespace solmira::midi
{
/** Receives every program, the live sets and the twelve user tunings into a library the caller made.
    The library changes only when the process returns noError. The data passed in must outlive the process. */
class ReceiveLibraryProcess : public TransferProcess
{
public:
    explicit ReceiveLibraryProcess(data::LibraryData& destination)
        : TransferProcess({"ConnectionReceiveLibraryTitle", "CommunicationProcessReceiveLibrary", true})
        , destination(destination)
    {
    }

private:
    MidiCommunicationResult run(const Instrument& instrument) override;
    MidiCommunicationResult receiveInto(data::LibraryData& received, int channel);

    data::LibraryData& destination;
};
} // namespace solmira::midi
