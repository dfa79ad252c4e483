#pragma once

#include "data/serialization/Data.h"
#include "data/user/UserUnitSlotData.h"

#include <array>

namespace solmira::data
{
/** The mirror of all user unit slots of the instrument, each kind followed by one spare slot.

    An index outside a kind's range prints that kind's diagnostic line on standard output and yields
    the spare slot; writes to the spare never reach a real slot. Assignment copies every slot.
*/
class UserData : public Data
{
public:
    static constexpr int numOscillators = UserUnitKind::numOscillatorSlots;
    static constexpr int numModulationEffects = UserUnitKind::numModulationEffectSlots;
    static constexpr int numDelayEffects = UserUnitKind::numDelayEffectSlots;
    static constexpr int numReverbEffects = UserUnitKind::numReverbEffectSlots;

    UserData();
    ~UserData() override;
    UserData(const UserData&) = default;
    UserData& operator=(const UserData&) = default;

    UserOscData& oscillator(int index);
    const UserOscData& oscillator(int index) const;
    UserModFXData& modulationEffect(int index);
    const UserModFXData& modulationEffect(int index) const;
    UserDelFXData& delayEffect(int index);
    const UserDelFXData& delayEffect(int index) const;
    UserRevFXData& reverbEffect(int index);
    const UserRevFXData& reverbEffect(int index) const;

private:
    std::array<UserOscData, numOscillators + 1> oscillators;
    std::array<UserModFXData, numModulationEffects + 1> modulationEffects;
    std::array<UserDelFXData, numDelayEffects + 1> delayEffects;
    std::array<UserRevFXData, numReverbEffects + 1> reverbEffects;
};
} // namespace solmira::data
