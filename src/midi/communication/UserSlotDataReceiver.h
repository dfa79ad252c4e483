#pragma once

#include "data/user/UserUnitSlotData.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Requests what one user unit slot of a module holds. Slot is the slot record it builds,
    userContentErrorCode what the instrument's "cannot process" answer becomes. */
template <class Slot, int module, MidiCommunicationResult userContentErrorCode>
class UserSlotDataReceiver : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Requests slot; returns a result code. On noError the slot record is built from the reply. */
    MidiCommunicationResult receive(int slot)
    {
        AnalyzedInformation answer;
        auto code = exchange(
            getGenerator().makeUserSlotDataRequest(module, slot),
            {MessageKind::UserSlotData, receiveTimeoutMs, MidiCommunicationResult::nakOnReceive, userContentErrorCode},
            answer);
        if (code != MidiCommunicationResult::noError)
            return code;
        if (answer.payload.getSize() < SysExFormat::userSlotHeaderSize)
            return MidiCommunicationResult::messageBroken;
        data = Slot(slot, answer.payload.getData(), SysExFormat::userSlotHeaderSize);
        return code;
    }

    const Slot& getSlotData() const noexcept { return data; }

private:
    Slot data;
};

using UserOscDataReceiver =
    UserSlotDataReceiver<data::UserOscData, SysExFormat::Module::oscillator, MidiCommunicationResult::userContentError>;
using UserModFXDataReceiver = UserSlotDataReceiver<data::UserModFXData, SysExFormat::Module::modulationEffect,
                                                   MidiCommunicationResult::messageBroken>;
using UserDelFXDataReceiver =
    UserSlotDataReceiver<data::UserDelFXData, SysExFormat::Module::delayEffect, MidiCommunicationResult::messageBroken>;
using UserRevFXDataReceiver = UserSlotDataReceiver<data::UserRevFXData, SysExFormat::Module::reverbEffect,
                                                   MidiCommunicationResult::messageBroken>;
} // namespace solmira::midi
