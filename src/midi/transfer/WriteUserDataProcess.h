#pragma once

#include "data/user/UserData.h"
#include "midi/communication/MidiCommunicationProcess.h"

namespace x40718_midi
{
/** Brings the instrument's user unit slots in line with the user data: moves, then clears and
    unit dumps. The slots' device slot and state follow what the instrument holds as far as it got.
    The data passed in must outlive the process. */
class WriteUserDataProcess : public midi::MidiCommunicationProcess
{
public:
    explicit WriteUserDataProcess(x40718_data::UserData& userData)
        : userData(userData)
    {
    }

    int execute() override;
    bool isSuccess(int code) const override { return code == 0; }
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

private:
    x40718_data::UserData& userData;
};
} // namespace x40718_midi
