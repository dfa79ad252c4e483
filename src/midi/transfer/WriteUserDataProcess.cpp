#include "midi/transfer/WriteUserDataProcess.h"

#include "localisation/CQTVResource.h"
#include "midi/communication/DeviceInquiry.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/UserSlotDataTransmitter.h"

#include <deque>
#include <functional>

namespace x40718_midi
{
using namespace midi::MidiCommunicationResult;
using x40718_data::UserData;
using x40718_data::UserSlotData;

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

juce::String WriteUserDataProcess::getTitle() const
{
    return getLocalisedString("ConnectionWriteUserDataTitle");
}

int WriteUserDataProcess::execute()
{
    beginWithStatus("CommunicationProcessWriteUserData");
    int channel = 0;
    {
        DeviceInquiry inquiry;
        if (const auto code = inquiry.execute(); code != noError)
            return finishWithTexts(code);
        if (inquiry.predatesUserUnits())
        {
            setProgress(1.0f);
            return noError;
        }
        channel = inquiry.getDeviceChannel();
    }

    int steps = 0;
    auto countStep = [&] { setProgress((float) ++steps / totalSlots); };

    auto writeModule = [&](auto transmitter, int slotCount, std::function<UserSlotData&(int)> slotOf)
    {
        // Moves first, newest placement first; a move swaps two instrument slots.
        std::deque<Placement> placements;
        // A device slot outside the module (a damaged file) is no placement: nothing to move.
        for (int k = 0; k < slotCount; ++k)
        {
            const auto h = slotOf(k).getDeviceSlot();
            if (slotOf(k).getSlotState() == UserSlotData::slotOccupied && h >= 0 && h < slotCount)
                placements.push_front({h, k});
        }

        while (!placements.empty())
        {
            const auto [h, k] = placements.front();
            placements.pop_front();
            if (h != k)
                if (const auto code = transmitter->moveSlot(h, k); code != noError)
                    return finishWithTexts(code);

            // A loaded unit shown in slot h keeps its state: it still has to be written.
            if (slotOf(h).getSlotState() != UserSlotData::slotLoaded)
                slotOf(h).setDeviceSlot(h);
            slotOf(k).setDeviceSlot(k);
            countStep();
            for (auto& placement : placements)
                if (placement.deviceSlot == k)
                    placement.deviceSlot = h;
        }
        if (isCancelled())
            return finishCancelled();

        for (int l = 0; l < slotCount; ++l)
        {
            auto& slot = slotOf(l);
            if (slot.getSlotState() == UserSlotData::slotOccupied)
                continue;

            if (slot.getSlotState() == UserSlotData::slotEmpty)
            {
                if (const auto code = transmitter->clearSlot(l); code != noError)
                    return finishWithTexts(code);
            }
            else
            {
                if (const auto code = transmitter->writeSlot(l, slot.getUnitBinary()); code != noError)
                    return finishWithTexts(code);
                slot.setDeviceSlot(l);
            }
            countStep();
            if (isCancelled())
                return finishCancelled();
        }
        return noError;
    };

    auto code = writeModule(std::make_unique<UserOscDataTransmitter>(channel), UserData::numOscillators,
                            [this](int i) -> UserSlotData& { return userData.oscillator(i); });
    if (code == noError)
        code = writeModule(std::make_unique<UserModFXDataTransmitter>(channel), UserData::numModulationEffects,
                           [this](int i) -> UserSlotData& { return userData.modulationEffect(i); });
    if (code == noError)
        code = writeModule(std::make_unique<UserDelFXDataTransmitter>(channel), UserData::numDelayEffects,
                           [this](int i) -> UserSlotData& { return userData.delayEffect(i); });
    if (code == noError)
        code = writeModule(std::make_unique<UserRevFXDataTransmitter>(channel), UserData::numReverbEffects,
                           [this](int i) -> UserSlotData& { return userData.reverbEffect(i); });
    if (code != noError)
        return code;

    setProgress(1.0f);
    return noError;
}
} // namespace x40718_midi
