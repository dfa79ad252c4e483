/*
 * Syncs the instrument's user unit slots with the user data, one module at a time: oscillators,
 * modulation, delay, then reverb, each through its own transmitter. Per module it first swaps
 * units already on the instrument into the list slots they are shown in. It then clears slots
 * shown empty and dumps the other non-occupied units, updating device slots as it goes. The first
 * failing or cancelled module ends the run.
 */
#include "midi/transfer/WriteUserDataProcess.h"

#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/UserSlotDataTransmitter.h"

#include <deque>

namespace solmira::midi
{
using data::UserData;
using data::UserSlotData;

namespace
{
constexpr int totalSlots =
    UserData::numOscillators + UserData::numModulationEffects + UserData::numDelayEffects + UserData::numReverbEffects;

/** A unit shown in list slot listSlot that sits in instrument slot deviceSlot. */
struct Placement
{
    int deviceSlot;
    int listSlot;
};
} // namespace

MidiCommunicationResult WriteUserDataProcess::run(const Instrument& instrument)
{
    // Software that predates user units gets nothing sent, yet the run reports full progress and
    // success and leaves the user data untouched.
    if (instrument.predatesUserUnits)
    {
        setProgress(1.0f);
        return MidiCommunicationResult::noError;
    }

    const auto channel = instrument.channel;
    steps = 0;
    auto code = writeModule<UserOscDataTransmitter>(channel, UserData::numOscillators,
                                                    [this](int i) -> UserSlotData& { return userData.oscillator(i); });
    if (code == MidiCommunicationResult::noError)
        code = writeModule<UserModFXDataTransmitter>(channel, UserData::numModulationEffects,
                                                     [this](int i) -> UserSlotData&
                                                     { return userData.modulationEffect(i); });
    if (code == MidiCommunicationResult::noError)
        code = writeModule<UserDelFXDataTransmitter>(
            channel, UserData::numDelayEffects, [this](int i) -> UserSlotData& { return userData.delayEffect(i); });
    if (code == MidiCommunicationResult::noError)
        code = writeModule<UserRevFXDataTransmitter>(
            channel, UserData::numReverbEffects, [this](int i) -> UserSlotData& { return userData.reverbEffect(i); });
    // Module codes already went through finishWithTexts or finishCancelled, so they return
    // unchanged.
    if (code != MidiCommunicationResult::noError)
        return code;

    setProgress(1.0f);
    return MidiCommunicationResult::noError;
}

template <class Transmitter>
MidiCommunicationResult WriteUserDataProcess::writeModule(int channel, int slotCount, const SlotOf& slotOf)
{
    Transmitter transmitter(channel);
    if (const auto code = moveUnits(transmitter, slotCount, slotOf); code != MidiCommunicationResult::noError)
        return code;
    // Checked between the two phases, so a cancel after the moves skips every clear and dump of
    // this module.
    if (isCancelled())
        return finishCancelled();
    return clearAndWriteSlots(transmitter, slotCount, slotOf);
}

template <class Transmitter>
MidiCommunicationResult WriteUserDataProcess::moveUnits(Transmitter& transmitter, int slotCount, const SlotOf& slotOf)
{
    std::deque<Placement> placements;
    // Each placement is pushed to the front, so the highest list slot is handled first.
    for (int listSlot = 0; listSlot < slotCount; ++listSlot)
    {
        const auto& slot = slotOf(listSlot);
        // A device slot outside the module (a damaged file) is no placement: nothing to move.
        if (slot.getSlotState() == UserSlotData::slotOccupied &&
            juce::isPositiveAndBelow(slot.getDeviceSlot(), slotCount))
            placements.push_front({slot.getDeviceSlot(), listSlot});
    }

    // Example with three slots: list 0 shows the unit in device 2 and list 2 the one in device 0,
    // so the queue is {device 0, list 2} then {device 2, list 0}. The first entry swaps device
    // slots 0 and 2 and rewrites the waiting entry to {device 0, list 0}. That entry needs no
    // move, so one swap puts both units in place.
    while (!placements.empty())
    {
        const auto placement = placements.front();
        placements.pop_front();
        // A move swaps the two instrument slots.
        if (placement.deviceSlot != placement.listSlot)
            if (const auto code = transmitter.moveSlot(placement.deviceSlot, placement.listSlot);
                code != MidiCommunicationResult::noError)
                return finishWithTexts(code);

        // A loaded unit shown in the vacated slot keeps its state: it still has to be written.
        auto& vacated = slotOf(placement.deviceSlot);
        if (vacated.getSlotState() != UserSlotData::slotLoaded)
            vacated.setDeviceSlot(placement.deviceSlot);
        // After the swap the list slot's own unit sits there on the instrument, so its device slot
        // becomes its own index.
        slotOf(placement.listSlot).setDeviceSlot(placement.listSlot);
        countStep();
        // The unit that sat in the list slot now sits in the vacated one.
        for (auto& waiting : placements)
            if (waiting.deviceSlot == placement.listSlot)
                waiting.deviceSlot = placement.deviceSlot;
    }
    return MidiCommunicationResult::noError;
}

template <class Transmitter>
MidiCommunicationResult WriteUserDataProcess::clearAndWriteSlots(Transmitter& transmitter, int slotCount,
                                                                 const SlotOf& slotOf)
{
    for (int listSlot = 0; listSlot < slotCount; ++listSlot)
    {
        auto& slot = slotOf(listSlot);
        // Occupied slots are left to moveUnits; nothing is sent for them here.
        if (slot.getSlotState() == UserSlotData::slotOccupied)
            continue;

        if (slot.getSlotState() == UserSlotData::slotEmpty)
        {
            if (const auto code = transmitter.clearSlot(listSlot); code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
        }
        else
        {
            // Any state other than occupied or empty, such as loaded, is dumped into this list
            // slot and then recorded as sitting there.
            if (const auto code = transmitter.writeSlot(listSlot, slot.getUnitBinary());
                code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            slot.setDeviceSlot(listSlot);
        }
        countStep();
        // Checked after each sent slot, so a partly written module keeps the device slots of what
        // was already sent.
        if (isCancelled())
            return finishCancelled();
    }
    return MidiCommunicationResult::noError;
}

void WriteUserDataProcess::countStep()
{
    // Pre-increments, so the first step reports 1 / totalSlots; with 16 slots in all, four steps
    // give 0.25.
    setProgress((float) ++steps / totalSlots);
}
} // namespace solmira::midi
