/*
 * Receives the user oscillators and the user modulation, delay and reverb effects, slot by slot
 * and module by module in that order, into a copy of the destination that replaces it only on
 * noError. An instrument that predates user units gets nothing received and an immediate noError.
 * The first failure or cancel ends the whole chain with its code.
 */
#include "midi/transfer/ReceiveUserDataProcess.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/UserSlotDataReceiver.h"

#include <memory>

namespace solmira::midi
{
using data::UserData;

namespace
{
// Progress is counted over all slots of all four modules, so it climbs steadily across module
// boundaries; with 10 slots in all, the third slot brings it to 0.3.
constexpr int totalSlots =
    UserData::numOscillators + UserData::numModulationEffects + UserData::numDelayEffects + UserData::numReverbEffects;
} // namespace

MidiCommunicationResult ReceiveUserDataProcess::run(const Instrument& instrument)
{
    if (instrument.predatesUserUnits)
    {
        setProgress(1.0f);
        return MidiCommunicationResult::noError;
    }

    // The slots fill a copy that is handed over whole on success, so a failed or cancelled
    // reception leaves the caller's user data as it was.
    auto received = std::make_unique<UserData>(destination);
    const auto code = receiveInto(*received, instrument.channel);
    if (code == MidiCommunicationResult::noError)
        destination = *received;
    return code;
}

MidiCommunicationResult ReceiveUserDataProcess::receiveInto(UserData& received, int channel)
{
    int steps = 0;
    // Receives every slot of one module into slotOf(slot); noError, or the code of the first failure or cancel.
    auto receiveModule = [&](auto receiver, int slotCount, auto slotOf)
    {
        for (int slot = 0; slot < slotCount; ++slot)
        {
            if (const auto code = receiver->receive(slot); code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            // slotOf returns a reference (the -> auto& return type), so this assignment writes
            // into received; a plain auto would return a copy and lose the write.
            slotOf(slot) = receiver->getSlotData();
            setProgress((float) ++steps / totalSlots);
            // Cancel is checked after the slot is stored, so a cancel noticed even after the last
            // slot still gives a cancelled result and the copy is dropped.
            if (isCancelled())
                return finishCancelled();
        }
        return MidiCommunicationResult::noError;
    };

    auto code = receiveModule(
        std::make_unique<UserOscDataReceiver>(channel),
        UserData::numOscillators, [&received](int i) -> auto& { return received.oscillator(i); });
    if (code == MidiCommunicationResult::noError)
        code = receiveModule(
            std::make_unique<UserModFXDataReceiver>(channel),
            UserData::numModulationEffects, [&received](int i) -> auto& { return received.modulationEffect(i); });
    if (code == MidiCommunicationResult::noError)
        code = receiveModule(
            std::make_unique<UserDelFXDataReceiver>(channel),
            UserData::numDelayEffects, [&received](int i) -> auto& { return received.delayEffect(i); });
    if (code == MidiCommunicationResult::noError)
        code = receiveModule(
            std::make_unique<UserRevFXDataReceiver>(channel),
            UserData::numReverbEffects, [&received](int i) -> auto& { return received.reverbEffect(i); });
    if (code != MidiCommunicationResult::noError)
        return code;

    setProgress(1.0f);
    return MidiCommunicationResult::noError;
}
} // namespace solmira::midi
