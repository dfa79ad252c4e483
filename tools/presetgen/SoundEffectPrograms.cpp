/*
 * Defines the sound effect category: four recipes that share basic rows, and twenty programs that
 * each pair a recipe with settings of their own. Programs reuse a recipe and change only the rows
 * that set them apart. Sheets are joined with the Settings operator+, so their rows go in left to
 * right and a later row of the same id wins.
 */
#include "CategoryPrograms.h"
#include "Recipes.h"
#include "SoundParameters.h"
#include "SoundShapes.h"

using namespace SoundShapes;

namespace
{
// What every effect shares: a lower level (some are loud), the wheel on the pitch envelope.
void effectBasics(ProgramBuilder& program)
{
    // Called first in every recipe, so a recipe's own rows can still change these; the wheel and
    // pedal targets are chosen by the text their rows show.
    program.apply({{Common::level, 96},
                   {Common::ampVelocity, 20},
                   {Timbre::modWheel, "PITCH EG INT"},
                   {Timbre::pedal, "LFO RATE"}});
}

void noiseWash(ProgramBuilder& program)
{
    // The oscillators are silent: the multi engine's noise through a resonant, drifting filter.
    effectBasics(program);
    // With both VCO levels at 0, only the multi engine is heard.
    program.apply({{Timbre::vco1Level, 0}, {Timbre::vco2Level, 0}, {Timbre::cutoff, 400}, {Timbre::resonance, 300}});
    // "NOISE" is neither "VPM" nor "USER", so type 0 goes into the Multi Noise row.
    program.apply(multiEngine("NOISE", 0, "8'", 1000));
    // Depth 200 from the centre gives an LFO intensity of 712.
    program.apply(lfo("CUTOFF", lfoSlow, 200));
    program.apply(ampEnvelope(600, 900, 900, 960));
    program.apply(reverb(960, 700));
}

void pitchSweep(ProgramBuilder& program)
{
    // The pitch envelope throws both oscillators far up or down on every note.
    effectBasics(program);
    // detune(10) is 522, ten steps above in tune. The negative pitch EG amount is stored by set()
    // as its distance from the row's minimum.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Pitch, detune(10)},
                   {Timbre::vco2Level, 700},
                   {Timbre::pitchEgTarget, "VCO1+2"},
                   {Timbre::pitchEg, -400},
                   {Timbre::cutoff, 700},
                   {Timbre::resonance, 200}});
    // With zero sustain on both envelopes, each note is one sweep that dies away.
    program.apply(modEnvelope(0, 300, 0, 200));
    program.apply(ampEnvelope(0, 400, 0, 300));
    program.apply(delay(500, 400));
}

void siren(ProgramBuilder& program)
{
    effectBasics(program);
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Level, 400},
                   {Timbre::cutoff, 760},
                   {Common::lfoKeySync, "On"},
                   {Timbre::voiceType, "MONO"}});
    program.apply(lfo("PITCH", 200, 300));
    program.apply(ampEnvelope(0, 500, 1000, 300));
}

void metal(ProgramBuilder& program)
{
    // Full cross modulation and a screaming filter.
    effectBasics(program);
    // interval(630) is 512 + 322560 / 1200, which is 512 + 268 = 780 once the division truncates.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, interval(630)},
                   {Timbre::ringSync, "RING ON"},
                   {Timbre::crossMod, 1023},
                   {Timbre::vco2Level, 900},
                   {Timbre::cutoff, 520},
                   {Timbre::resonance, 880},
                   {Timbre::drive, "100%"}});
    program.apply(ampEnvelope(0, 300, 0, 400));
    program.apply(reverb(700, 500));
}
} // namespace

std::vector<ProgramDesign> CategoryPrograms::soundEffects()
{
    // In "Boing", lfo() sets the LFO mode to "SLOW" and the later "1-SHOT" in the same sheet
    // replaces it; "Alarm" does the same with "FAST". "Thunder" (16' over 8') and "Deep Echo"
    // (delay over reverb) change rows the recipe already set, so they take effect only when
    // applied after it. "Wind" sets the LFO intensity to lfoDepth(300), which is 812.
    return {
        {"Noise Wash", noiseWash, {{Common::like, "@"}}},
        {"Wind", noiseWash, {{Timbre::resonance, 700}, {Timbre::lfoRate, 60}, {Timbre::lfoInt, lfoDepth(300)}}},
        {"Rain", noiseWash, Settings{{Timbre::multiNoise, 2}, {Timbre::cutoff, 800}} + ampEnvelope(200, 600, 700, 800)},
        {"Static", noiseWash,
         Settings{{Timbre::multiNoise, 3}, {Timbre::drive, "100%"}} + ampEnvelope(0, 300, 800, 100)},
        {"Thunder", noiseWash,
         Settings{{Timbre::multiOctave, "16'"}, {Timbre::cutoff, 140}} + ampEnvelope(0, 1000, 0, 1023)},
        {"Surf", noiseWash, Settings{{Timbre::lfoRate, 40}} + lfo("CUTOFF", 40, 320, "TRI")},
        {"Laser", pitchSweep, {{Timbre::pitchEg, 480}, {Timbre::egDecay, 160}}},
        {"Zap", pitchSweep, {{Timbre::pitchEg, -480}, {Timbre::egDecay, 80}, {Timbre::pitchEgTarget, "VCO1"}}},
        {"Drop", pitchSweep, {{Timbre::pitchEg, -500}, {Timbre::egDecay, 900}, {Timbre::ampDecay, 900}}},
        {"Riser", pitchSweep,
         Settings{{Timbre::pitchEg, 500}} + modEnvelope(1000, 1023, 1023, 300) + ampEnvelope(800, 1000, 1000, 400)},
        {"Boing", pitchSweep,
         Settings{{Timbre::pitchEg, 200}, {Timbre::resonance, 820}} + lfo("PITCH", lfoFast, 200) +
             Settings{{Timbre::lfoMode, "1-SHOT"}}},
        {"Siren", siren, {{Common::like, "@"}}},
        {"Alarm", siren, lfo("PITCH", lfoFast, 150, "SQR") + Settings{{Timbre::lfoMode, "FAST"}}},
        {"Space Wave", siren, lfo("PITCH", 90, 220, "SAW") + reverb(1000, 760)},
        {"UFO", siren, Settings{{Timbre::ringSync, "RING ON"}, {Common::scaleSet, "HV001"}} + lfo("PITCH", 820, 160)},
        {"Bubbles", siren, Settings{{Timbre::resonance, 1000}} + lfo("CUTOFF", lfoFast, 400, "SQR")},
        {"Metal Hit", metal, {}},
        {"Robot Talk", metal,
         multiEngine("VPM", 9, "8'", 600) + lfo("CUTOFF", lfoMedium, 260, "SQR") +
             Settings{{Common::scaleSet, "QRL003"}, {Timbre::ampSustain, 800}}},
        {"Backwards", metal, {{Common::scaleSet, "Reverse"}, {Timbre::crossMod, 500}, {Timbre::ampAttack, 600}}},
        {"Deep Echo", metal, delay(1023, 900)},
    };
}
