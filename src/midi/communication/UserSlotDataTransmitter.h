#pragma once

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/MidiCommunicationTask.h"

namespace solmira::midi
{
/** Changes the user unit slots of one module of the instrument. Each operation returns a result
    code: noError when the instrument acknowledged; it may take the instrument up to 30 s. */
template <int module> class UserSlotDataTransmitter : public MidiCommunicationTask
{
public:
    using MidiCommunicationTask::MidiCommunicationTask;

    /** Empties slot. */
    MidiCommunicationResult clearSlot(int slot)
    {
        return exchange(getGenerator().makeUserSlotClearRequest(module, slot), rule);
    }

    /** Stores the unit binary in slot. */
    MidiCommunicationResult writeSlot(int slot, const juce::MemoryBlock& unit)
    {
        return exchange(getGenerator().makeUserUnitDump(module, slot, unit), rule);
    }

    /** Swaps the contents of slots from and to. */
    MidiCommunicationResult moveSlot(int from, int to)
    {
        return exchange(getGenerator().makeUserSlotMoveRequest(module, from, to), rule);
    }

private:
    static constexpr AnswerRule rule{MessageKind::DataLoadCompleted, userSlotTimeoutMs,
                                     MidiCommunicationResult::nakOnReceive, MidiCommunicationResult::userContentError};
};

using UserOscDataTransmitter = UserSlotDataTransmitter<SysExFormat::Module::oscillator>;
using UserModFXDataTransmitter = UserSlotDataTransmitter<SysExFormat::Module::modulationEffect>;
using UserDelFXDataTransmitter = UserSlotDataTransmitter<SysExFormat::Module::delayEffect>;
using UserRevFXDataTransmitter = UserSlotDataTransmitter<SysExFormat::Module::reverbEffect>;
} // namespace solmira::midi
