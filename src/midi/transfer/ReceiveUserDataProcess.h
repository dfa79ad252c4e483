#pragma once

#include "data/user/UserData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** Receives what every user unit slot of the instrument holds.
    The user data changes only when the process returns 0. The data passed in must outlive the process. */
class ReceiveUserDataProcess : public MidiCommunicationProcess
{
public:
    explicit ReceiveUserDataProcess(data::UserData& destination)
        : destination(destination)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

private:
    int receiveInto(data::UserData& received);

    data::UserData& destination;
};
} // namespace solmira::midi
