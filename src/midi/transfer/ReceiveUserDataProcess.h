#pragma once

#include "data/user/UserData.h"
#include "midi/transfer/TransferProcess.h"

namespace solmira::midi
{
/** Receives what every user unit slot of the instrument holds.
    The user data changes only when the process returns noError. The data passed in must outlive the process. */
class ReceiveUserDataProcess : public TransferProcess
{
public:
    explicit ReceiveUserDataProcess(data::UserData& destination)
        : TransferProcess({"ConnectionReceiveUserDataTitle", "CommunicationProcessReceiveUserData", true})
        , destination(destination)
    {
    }

private:
    MidiCommunicationResult run(const Instrument& instrument) override;
    MidiCommunicationResult receiveInto(data::UserData& received, int channel);

    data::UserData& destination;
};
} // namespace solmira::midi
