/*
 * Builds the small setting sheets that recipes share. It also turns musical amounts into knob
 * values around knobCentre, where the pitch is in tune and the LFO depth is zero.
 */
#include "SoundShapes.h"

#include "SoundParameters.h"

#include <cstring>

namespace SoundShapes
{
namespace
{
// interval() treats the 512 steps on one side of the pitch knob as one octave of cents.
constexpr int centsPerOctave = 1200;
} // namespace

Settings ampEnvelope(int attack, int decay, int sustain, int release)
{
    return {{Timbre::ampAttack, attack},
            {Timbre::ampDecay, decay},
            {Timbre::ampSustain, sustain},
            {Timbre::ampRelease, release}};
}

Settings modEnvelope(int attack, int decay, int sustain, int release)
{
    return {{Timbre::egAttack, attack},
            {Timbre::egDecay, decay},
            {Timbre::egSustain, sustain},
            {Timbre::egRelease, release}};
}

Settings glide(int time)
{
    return {{Timbre::portamento, time}, {Common::portamentoMode, "On"}};
}

int detune(int steps)
{
    return knobCentre + steps;
}

int interval(int cents)
{
    // Multiplies before dividing so small intervals keep their size: interval(700) is 512 + 358400
    // / 1200, which is 512 + 298 = 810.
    return knobCentre + cents * knobCentre / centsPerOctave;
}

int lfoDepth(int amount)
{
    // lfoDepth(-200) gives 312, below the centre, which turns the modulation over.
    return knobCentre + amount;
}

Settings lfo(const char* target, int rate, int depth, const char* wave)
{
    // Always sets the LFO mode to "SLOW"; a program that wants another mode must set it after this
    // sheet.
    return {{Timbre::lfoTarget, target},
            {Timbre::lfoWave, wave},
            {Timbre::lfoMode, "SLOW"},
            {Timbre::lfoRate, rate},
            {Timbre::lfoInt, lfoDepth(depth)}};
}

Settings modulationEffect(int type, int speed, int depth)
{
    return {
        {Common::modEffect, "On"}, {Common::modFxType, type}, {Common::modFxSpeed, speed}, {Common::modFxDepth, depth}};
}

Settings delay(int time, int feedback)
{
    return {{Common::delayReverb, "On"},
            {Common::effectType, "DELAY"},
            {Common::effectTime, time},
            {Common::feedback, feedback}};
}

// Reverb depth goes into the same FeedBack row that delay uses; only the effect type tells them
// apart.
Settings reverb(int time, int depth)
{
    return {{Common::delayReverb, "On"},
            {Common::effectType, "REVERB"},
            {Common::effectTime, time},
            {Common::feedback, depth}};
}

Settings arpeggiator(int mode, int range, int type, int tempo)
{
    return {{Common::arpSwitch, mode}, {Common::arpRange, range}, {Common::arpType, type}, {Common::tempo, tempo}};
}

Settings multiEngine(const char* kind, int type, const char* octave, int level)
{
    // Any kind other than "VPM" or "USER" writes its type to the noise row, but the kind text must
    // still be one that Multi Type shows.
    const auto typeRow = std::strcmp(kind, "VPM") == 0    ? Timbre::multiVpm
                         : std::strcmp(kind, "USER") == 0 ? Timbre::multiUser
                                                          : Timbre::multiNoise;
    return {{Timbre::multiType, kind}, {typeRow, type}, {Timbre::multiOctave, octave}, {Timbre::multiLevel, level}};
}
} // namespace SoundShapes
