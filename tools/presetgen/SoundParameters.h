#pragma once

#include "data/program/ParameterId.h"

/** Names for the rows of the program parameter tables, so that a recipe reads like a sound
    designer's sheet. Each id is found by the name its table gives the row; a name the tables do
    not have yields an id that no row answers to, and ProgramBuilder reports its use.

    Set once before main runs; read them only from code that main calls.
*/
struct Common
{
    using Id = solmira::data::ParameterId;

    /** The first of the twelve name rows; all allow the same characters. */
    static const Id firstNameCharacter;
    static const Id octave;
    static const Id subOnFetch;
    static const Id timbreEdit;
    static const Id timbreType;
    static const Id mainSubBalance;
    static const Id splitKey;
    static const Id tempo;
    static const Id arpTimbre;
    static const Id category;
    static const Id lfoBpmSync;
    static const Id lfoKeySync;
    static const Id lfoVoiceSync;
    static const Id ampVelocity;
    static const Id portamentoMode;
    static const Id level;
    static const Id modFxType;
    static const Id modFxSpeed;
    static const Id modFxDepth;
    static const Id effectType;
    static const Id effectTime;
    static const Id feedback;
    static const Id modEffect;
    static const Id delayReverb;
    static const Id arpSwitch;
    static const Id arpRange;
    static const Id arpType;
    static const Id like;
    static const Id scaleSet;
};

/** The rows of the main timbre (section 1); sub() names the same row of the sub timbre. */
struct Timbre
{
    using Id = solmira::data::ParameterId;

    static const Id portamento;
    static const Id panWidth;
    static const Id voiceModeDepth;
    static const Id voiceType;
    static const Id vco1Wave;
    static const Id vco1Octave;
    static const Id vco1Pitch;
    static const Id vco1Shape;
    static const Id pitchEgTarget;
    static const Id pitchEg;
    static const Id vco2Wave;
    static const Id vco2Octave;
    static const Id vco2Pitch;
    static const Id vco2Shape;
    static const Id ringSync;
    static const Id crossMod;
    static const Id multiType;
    static const Id multiOctave;
    static const Id multiNoise;
    static const Id multiVpm;
    static const Id multiUser;
    static const Id multiShape;
    static const Id multiShift;
    static const Id vco1Level;
    static const Id vco2Level;
    static const Id multiLevel;
    static const Id cutoff;
    static const Id resonance;
    static const Id egInt;
    static const Id drive;
    static const Id lowCut;
    static const Id keyTrack;
    static const Id cutoffVelocity;
    static const Id ampAttack;
    static const Id ampDecay;
    static const Id ampSustain;
    static const Id ampRelease;
    static const Id egAttack;
    static const Id egDecay;
    static const Id egSustain;
    static const Id egRelease;
    static const Id lfoWave;
    static const Id lfoMode;
    static const Id lfoRate;
    static const Id lfoInt;
    static const Id lfoTarget;
    static const Id modWheel;
    static const Id pedal;
    static const Id bendUp;
    static const Id bendDown;
    static const Id vpmPara1;
    static const Id vpmPara2;
    static const Id vpmPara3;
    static const Id vpmPara4;
    static const Id vpmPara5;
    static const Id vpmPara6;
    static const Id userPara1;
    static const Id userPara2;
    static const Id userPara3;

    static constexpr int mainSection = 1;
    static constexpr int subSection = 2;

    /** The same row in the sub timbre. */
    static constexpr Id sub(Id mainRow) noexcept { return {subSection, mainRow.getNumber()}; }
};
