#pragma once

namespace solmira::data
{
/** The kinds of user unit: the low 7 bits of the first header byte, and their instrument slot counts. */
struct UserUnitKind
{
    static constexpr int global = 0;
    static constexpr int modulationEffect = 1;
    static constexpr int delayEffect = 2;
    static constexpr int reverbEffect = 3;
    static constexpr int oscillator = 4;

    static constexpr int numOscillatorSlots = 16;
    static constexpr int numModulationEffectSlots = 16;
    static constexpr int numDelayEffectSlots = 8;
    static constexpr int numReverbEffectSlots = 8;
};
} // namespace solmira::data
