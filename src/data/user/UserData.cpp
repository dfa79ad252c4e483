/*
 * Maps each kind's slot index onto a fixed array that holds one spare element past the real slots,
 * so every accessor returns a usable reference even for a bad index. All eight accessors, const
 * and non-const, go through one template that checks the range, prints the kind's message and
 * falls back to the spare.
 */
#include "data/user/UserData.h"

#include <cstdio>

namespace solmira::data
{
namespace
{
/** The slot at index, or the spare (the last element) after printing the diagnostic line. */
template <class Slots> auto& slotOrSpare(Slots& slots, int index, const char* diagnosticFormat)
{
    // The array size less the spare: 17 oscillator elements give count 16, so index 16 or -1
    // prints and yields element 16. Slots may be a const array, hence remove_const before
    // tuple_size.
    constexpr int count = (int) std::tuple_size<std::remove_const_t<Slots>>::value - 1;
    if (juce::isPositiveAndBelow(index, count))
        return slots[(size_t) index];

    std::printf(diagnosticFormat, index);
    // Flushed at once so the line appears even when standard output is buffered.
    std::fflush(stdout);
    return slots[(size_t) count];
}

// Each format takes the rejected index as its only argument.
constexpr const char* oscillatorError = "User oscillator slot index error: %d\n";
constexpr const char* modulationEffectError = "User modulation fx slot index error: %d\n";
constexpr const char* delayEffectError = "User delay fx slot index error: %d\n";
constexpr const char* reverbEffectError = "User reverb fx slot index error: %d\n";
} // namespace

UserData::UserData() = default;
UserData::~UserData() = default;

UserOscData& UserData::oscillator(int index)
{
    return slotOrSpare(oscillators, index, oscillatorError);
}

const UserOscData& UserData::oscillator(int index) const
{
    return slotOrSpare(oscillators, index, oscillatorError);
}

UserModFXData& UserData::modulationEffect(int index)
{
    return slotOrSpare(modulationEffects, index, modulationEffectError);
}

const UserModFXData& UserData::modulationEffect(int index) const
{
    return slotOrSpare(modulationEffects, index, modulationEffectError);
}

UserDelFXData& UserData::delayEffect(int index)
{
    return slotOrSpare(delayEffects, index, delayEffectError);
}

const UserDelFXData& UserData::delayEffect(int index) const
{
    return slotOrSpare(delayEffects, index, delayEffectError);
}

UserRevFXData& UserData::reverbEffect(int index)
{
    return slotOrSpare(reverbEffects, index, reverbEffectError);
}

const UserRevFXData& UserData::reverbEffect(int index) const
{
    return slotOrSpare(reverbEffects, index, reverbEffectError);
}
} // namespace solmira::data
