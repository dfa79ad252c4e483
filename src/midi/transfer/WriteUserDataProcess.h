#pragma once

#include "data/user/UserData.h"
#include "midi/transfer/TransferProcess.h"

#include <functional>

namespace solmira::midi
{
/** Brings the instrument's user unit slots in line with the user data: moves, then clears and
    unit dumps. The slots' device slot and state follow what the instrument holds as far as it got.
    The data passed in must outlive the process. */
class WriteUserDataProcess : public TransferProcess
{
public:
    explicit WriteUserDataProcess(data::UserData& userData)
        : TransferProcess({"ConnectionWriteUserDataTitle", "CommunicationProcessWriteUserData", true})
        , userData(userData)
    {
    }

private:
    MidiCommunicationResult run(const Instrument& instrument) override;
    /** The user data's slot of one module at a list index. */
    using SlotOf = std::function<data::UserSlotData&(int)>;

    /** Brings the slotCount slots of one module in line, through a Transmitter of that module on
        channel: the moves, then the clears and unit dumps. noError, or the code of the first failure or
        cancel. */
    template <class Transmitter> MidiCommunicationResult writeModule(int channel, int slotCount, const SlotOf& slotOf);

    /** Swaps the units on the instrument into the list slots they are shown in, newest placement
        first; noError, or the code of the first failure. */
    template <class Transmitter>
    MidiCommunicationResult moveUnits(Transmitter& transmitter, int slotCount, const SlotOf& slotOf);

    /** Empties the slots shown empty and writes the units loaded into a slot; noError, or the code of the
        first failure or cancel. */
    template <class Transmitter>
    MidiCommunicationResult clearAndWriteSlots(Transmitter& transmitter, int slotCount, const SlotOf& slotOf);

    void countStep();

    data::UserData& userData;
    int steps = 0;
};
} // namespace solmira::midi
