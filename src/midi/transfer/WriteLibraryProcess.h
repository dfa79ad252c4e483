#pragma once

#include "data/library/LibraryData.h"
#include "midi/transfer/TransferProcess.h"

namespace solmira::midi
{
/** Stores every program, the twelve user tunings and the live set entries of a library in the instrument.
    The data passed in must outlive the process. */
class WriteLibraryProcess : public TransferProcess
{
public:
    explicit WriteLibraryProcess(const data::LibraryData& source)
        : TransferProcess({"ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true})
        , source(source)
    {
    }

private:
    MidiCommunicationResult run(const Instrument& instrument) override;
    const data::LibraryData& source;
};
} // namespace solmira::midi
